#include "u_ReplaceFile.h"

#include "u_IOError.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::error_code ErrorOf(int Code) {
    return std::error_code(Code, std::generic_category());
}

// The file that Name stands for: each symbolic link is followed to the file it names,
// so that a save writes the link's target and the link stays a link.
fs::path LinkTarget(const fs::path& Name) {
    fs::path Path = Name;
    for (int Hop = 0;; ++Hop) {
        struct stat Info;
        if (::lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Path;
        if (Hop == 40) throw EInOutError(Name.string(), ErrorOf(ELOOP));
        std::error_code Error;
        const fs::path Next = fs::read_symlink(Path, Error);
        if (Error) throw EInOutError(Name.string(), Error);
        Path = Next.is_absolute() ? Next : Path.parent_path() / Next;
    }
}

// The files of a save under way: ".tessra-" and eight hexadecimal digits and ".tmp", short
// whatever the length of the file's own name. Each is locked while its save runs, so that
// one left by a save that was killed can be told from one that another copy of the
// program is writing.
constexpr char SavePrefix[] = ".tessra-";
constexpr char SaveSuffix[] = ".tmp";

bool IsSaveFileName(const char* Name) {
    const std::size_t Prefix = sizeof SavePrefix - 1, Suffix = sizeof SaveSuffix - 1;
    if (std::strlen(Name) != Prefix + 8 + Suffix || std::strncmp(Name, SavePrefix, Prefix) != 0 ||
        std::strcmp(Name + Prefix + 8, SaveSuffix) != 0)
        return false;
    for (const char* C = Name + Prefix; C < Name + Prefix + 8; ++C)
        if (!std::isxdigit(static_cast<unsigned char>(*C))) return false;
    return true;
}

bool SameFile(const struct stat& A, const struct stat& B) {
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// Locks the open file Fd, just made under Name in Folder, for the save under way. Saves
// share their locks (two saves of one file lock the same file), and the removal of leftovers
// takes the lock for itself. False when that removal holds it, or Name no longer stands for
// the file: a later save took it for a leftover. A file system without locks leaves it
// unlocked, and there no save ever removes it.
bool LockAsOwn(int Folder, const std::string& Name, int Fd) {
    const bool Locked = ::flock(Fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    struct stat Open, Named;
    const bool Own = ::fstat(Fd, &Open) == 0 &&
                     ::fstatat(Folder, Name.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 &&
                     SameFile(Open, Named);
    if (Own && !Locked) ::unlinkat(Folder, Name.c_str(), 0);
    return Own && Locked;
}

// Removes the files that saves killed midway left in Folder: those that nobody holds locked.
void RemoveLeftovers(int Folder) {
    const int ListFd = ::openat(Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ListFd < 0) return;
    DIR* List = ::fdopendir(ListFd);
    if (!List) {
        ::close(ListFd);
        return;
    }
    while (const dirent* Entry = ::readdir(List)) {
        if (!IsSaveFileName(Entry->d_name)) continue;
        const int Fd = ::openat(Folder, Entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (Fd < 0) continue;
        struct stat Open, Named;
        if (::flock(Fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(Fd, &Open) == 0 && S_ISREG(Open.st_mode) &&
            ::fstatat(Folder, Entry->d_name, &Named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(Open, Named))
            ::unlinkat(Folder, Entry->d_name, 0);
        ::close(Fd);
    }
    ::closedir(List);
}

// A file of the save under way, open and locked in Fd: Make makes it under the name it is
// given and opens it, giving 0 or the system's error. A name already taken (EEXIST), or one
// that a later save took for a leftover, is tried again under another.
template <class TMake> int MakeSaveFile(int Folder, std::string& Made, int& Fd, TMake Make) {
    std::random_device Device;
    for (int Attempt = 0;; ++Attempt) {
        char Name[32];
        std::snprintf(Name, sizeof Name, "%s%08x%s", SavePrefix, static_cast<unsigned>(Device()), SaveSuffix);
        Made = Name;
        const int Error = Make(Made, Fd);
        if (Error == 0 && LockAsOwn(Folder, Made, Fd)) return 0;
        if (Error == 0) ::close(Fd);
        if ((Error != 0 && Error != EEXIST) || Attempt == 100) return Error ? Error : EEXIST;
    }
}

int CreateNewFile(int Folder, const std::string& Name, int& Fd) {
    Fd = ::openat(Folder, Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return Fd < 0 ? errno : 0;
}

// The new file gets the owner, the group and the access rights of the one it replaces,
// as far as the user may give them: the owner only the administrator may give, the
// group any member of it.
void KeepOwnerAndRights(int Fd, const struct stat& Old) {
    if (::fchown(Fd, Old.st_uid, Old.st_gid) != 0) {
        [[maybe_unused]] const int GroupOnly = ::fchown(Fd, static_cast<uid_t>(-1), Old.st_gid);
    }
    // After the owner, which clears the set-user-ID bit.
    ::fchmod(Fd, Old.st_mode & 07777);
}

// Makes the open file hold exactly Bytes, on the disk; 0 or the system's error.
int WriteAll(int Fd, std::string_view Bytes) {
    for (std::size_t Done = 0; Done < Bytes.size();) {
        const ssize_t Written =
            ::pwrite(Fd, Bytes.data() + Done, Bytes.size() - Done, static_cast<off_t>(Done));
        if (Written < 0 && errno == EINTR) continue;
        if (Written <= 0) return Written < 0 ? errno : EIO;
        Done += static_cast<std::size_t>(Written);
    }
    return ::ftruncate(Fd, static_cast<off_t>(Bytes.size())) == 0 && ::fsync(Fd) == 0 ? 0 : errno;
}

// Copies the file Name in Folder into the open file Fd, on the disk; 0 or the system's error.
int CopyInto(int Folder, const std::string& Name, int Fd) {
    const int From = ::openat(Folder, Name.c_str(), O_RDONLY | O_CLOEXEC);
    if (From < 0) return errno;
    std::string Bytes;
    char Buffer[65536];
    ssize_t Got;
    while ((Got = ::read(From, Buffer, sizeof Buffer)) != 0) {
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) break;
        Bytes.append(Buffer, static_cast<std::size_t>(Got));
    }
    const int Error = Got < 0 ? errno : 0;
    ::close(From);
    return Error ? Error : WriteAll(Fd, Bytes);
}

// The folder of a file, open for the names in it: the save works with short names relative
// to it, so that a path near the system's limit takes a file beside it as well. A folder
// that cannot be read is still used, then without removing leftovers or syncing it.
struct TFolder {
    int Fd = -1;
    bool Readable = false;

    explicit TFolder(const fs::path& Path) {
        const fs::path Name = Path.empty() ? fs::path(".") : Path;
        Fd = ::open(Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Readable = Fd >= 0;
        if (!Readable) Fd = ::open(Name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~TFolder() {
        if (Fd >= 0) ::close(Fd);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    // Makes the renames in the folder last.
    void Sync() const {
        if (Readable) ::fsync(Fd);
    }
};

// Writes the file itself, for a folder that does not let the user add a file to it. The room
// for the new text is taken before a byte of the old one is overwritten, so a full disk
// leaves the file as it was.
void WriteInPlace(const TFolder& Folder, const std::string& Base, const std::string& Bytes,
                  const std::string& Name) {
    const int Fd = ::openat(Folder.Fd, Base.c_str(), O_WRONLY | O_CLOEXEC);
    if (Fd < 0) throw EInOutError(Name, LastError());
    int Error = 0;
    if (!Bytes.empty() && ::fallocate(Fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(Bytes.size())) != 0 &&
        errno != EOPNOTSUPP)
        Error = errno;
    if (!Error) Error = WriteAll(Fd, Bytes);
    if (::close(Fd) != 0 && !Error) Error = errno;
    if (Error) throw EInOutError(Name, ErrorOf(Error));
}

// A file of the save under way, locked until the save ends and removed then unless it
// was moved to another name.
struct TSaveFile {
    const TFolder& Folder;
    std::string Name;
    int Fd = -1;
    bool Moved = false;

    explicit TSaveFile(const TFolder& Folder) : Folder(Folder) {}
    ~TSaveFile() {
        if (Fd < 0) return;
        if (!Moved) ::unlinkat(Folder.Fd, Name.c_str(), 0);
        ::close(Fd);
    }
    TSaveFile(const TSaveFile&) = delete;
    TSaveFile& operator=(const TSaveFile&) = delete;

    int MoveTo(const std::string& Target) {
        if (::renameat(Folder.Fd, Name.c_str(), Folder.Fd, Target.c_str()) != 0) return errno;
        Moved = true;
        return 0;
    }
};

// A new, empty save file of a name of its own in the folder. 0 or the system's error.
int MakeNewSaveFile(const TFolder& Folder, TSaveFile& File) {
    return MakeSaveFile(Folder.Fd, File.Name, File.Fd,
                        [&](const std::string& Name, int& Fd) { return CreateNewFile(Folder.Fd, Name, Fd); });
}

// Keeps the previous version of the file Base under the name of Held until the new file is
// in place: by a second link, which needs no room on the disk, or by a copy where the file
// system has no links. 0 or the system's error.
int HoldPreviousVersion(const TFolder& Folder, const std::string& Base, const struct stat& Old,
                        TSaveFile& Held) {
    const int Linked = MakeSaveFile(Folder.Fd, Held.Name, Held.Fd, [&](const std::string& Name, int& Fd) {
        if (::linkat(Folder.Fd, Base.c_str(), Folder.Fd, Name.c_str(), 0) != 0) return errno;
        // Opened for its lock only; a file the user may not read stays unlocked.
        Fd = ::openat(Folder.Fd, Name.c_str(), O_RDONLY | O_CLOEXEC);
        if (Fd < 0) Fd = ::openat(Folder.Fd, Name.c_str(), O_PATH | O_CLOEXEC);
        return 0;
    });
    if (Linked == 0 || Linked == ENOSPC || Linked == EDQUOT) return Linked;
    const int Made = MakeNewSaveFile(Folder, Held);
    if (Made) return Made;
    KeepOwnerAndRights(Held.Fd, Old);
    return CopyInto(Folder.Fd, Base, Held.Fd);
}

// Whether Name with Extension appended is a name that the folder can hold.
bool FitsWith(const TFolder& Folder, const std::string& Name, const char* Extension) {
    const long Longest = ::fpathconf(Folder.Fd, _PC_NAME_MAX);
    return Longest < 0 || Name.size() + std::strlen(Extension) <= static_cast<std::size_t>(Longest);
}
} // namespace

bool ReplaceFile(const fs::path& Target, const std::string& Bytes, bool KeepBackup) {
    const std::string Name = Target.string();
    const fs::path Real = LinkTarget(Target);
    const std::string Base = Real.filename().string();
    const TFolder Folder(Real.parent_path());
    if (Folder.Fd < 0) throw EInOutError(Name, LastError());
    struct stat Old;
    const bool Replacing = ::fstatat(Folder.Fd, Base.c_str(), &Old, 0) == 0;
    // A device, a pipe or a folder under that name would be replaced by a regular file, or a
    // write into a pipe that nobody reads would wait for ever.
    if (Replacing && !S_ISREG(Old.st_mode)) throw EInOutError(Name, "not a regular file");
    // Moving a new file into place needs rights on the folder only; a file the system
    // does not let the user write must stay as it is, as writing into it would.
    if (Replacing && ::faccessat(Folder.Fd, Base.c_str(), W_OK, 0) != 0) throw EInOutError(Name, LastError());
    if (Folder.Readable) RemoveLeftovers(Folder.Fd);
    TSaveFile Temp(Folder);
    const int Made = MakeNewSaveFile(Folder, Temp);
    if (Replacing && (Made == EACCES || Made == EPERM)) {
        WriteInPlace(Folder, Base, Bytes, Name);
        return true;
    }
    if (Made) throw EInOutError(Name, ErrorOf(Made));
    if (Replacing) KeepOwnerAndRights(Temp.Fd, Old);
    int Error = WriteAll(Temp.Fd, Bytes);
    const std::string Backup = Base + ".BAK";
    const bool BackupFits = FitsWith(Folder, Base, ".BAK");
    TSaveFile Previous(Folder);
    // An error names the file it stands in the way of.
    std::string Failed = Name;
    const std::string BackupPath = Real.string() + ".BAK";
    if (!Error && KeepBackup && Replacing && BackupFits) {
        Error = HoldPreviousVersion(Folder, Base, Old, Previous);
        if (Error) Failed = BackupPath;
    }
    if (!Error) Error = Temp.MoveTo(Base);
    if (Error) throw EInOutError(Failed, ErrorOf(Error));
    // The old backup goes only now, in one step with the new one taking its name; where
    // that fails, the previous version goes back in place of the new file.
    if (Previous.Fd >= 0 && (Error = Previous.MoveTo(Backup)) != 0) {
        Previous.MoveTo(Base);
        Folder.Sync();
        throw EInOutError(BackupPath, ErrorOf(Error));
    }
    Folder.Sync();
    return BackupFits || !KeepBackup || !Replacing;
}

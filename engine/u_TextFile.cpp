#include "u_TextFile.h"

#include "u_IOError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The error of the last failed C library call.
std::error_code LastError() {
    return errno ? std::error_code(errno, std::generic_category())
                 : std::make_error_code(std::errc::io_error);
}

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

// Makes something under a new name beside Base that nobody else uses: Make gives 0 when
// it made Made, else the system's error; a name already taken (EEXIST) is tried again
// under another, so another copy of the program saving at the same time keeps its own.
template <class TMake> int MakeUnique(const fs::path& Base, fs::path& Made, TMake Make) {
    std::random_device Device;
    for (int Attempt = 0;; ++Attempt) {
        char Suffix[16];
        std::snprintf(Suffix, sizeof Suffix, ".%08x.tmp", static_cast<unsigned>(Device()));
        Made = Base;
        Made += Suffix;
        const int Error = Make(Made);
        if (Error != EEXIST || Attempt == 100) return Error;
    }
}

int CreateNewFile(const fs::path& Path, int& Fd) {
    Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
int WriteAll(int Fd, const std::string& Bytes) {
    for (std::size_t Done = 0; Done < Bytes.size();) {
        const ssize_t Written =
            ::pwrite(Fd, Bytes.data() + Done, Bytes.size() - Done, static_cast<off_t>(Done));
        if (Written < 0 && errno == EINTR) continue;
        if (Written <= 0) return Written < 0 ? errno : EIO;
        Done += static_cast<std::size_t>(Written);
    }
    return ::ftruncate(Fd, static_cast<off_t>(Bytes.size())) == 0 && ::fsync(Fd) == 0 ? 0 : errno;
}

// Writes Real itself, for a folder that does not let the user add a file to it. The room
// for the new text is taken before a byte of the old one is overwritten, so a full disk
// leaves the file as it was.
void WriteInPlace(const fs::path& Real, const std::string& Bytes, const std::string& Name) {
    const int Fd = ::open(Real.c_str(), O_WRONLY | O_CLOEXEC);
    if (Fd < 0) throw EInOutError(Name, LastError());
    int Error = 0;
    if (!Bytes.empty() && ::fallocate(Fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(Bytes.size())) != 0 &&
        errno != EOPNOTSUPP)
        Error = errno;
    if (!Error) Error = WriteAll(Fd, Bytes);
    if (::close(Fd) != 0 && !Error) Error = errno;
    if (Error) throw EInOutError(Name, ErrorOf(Error));
}

// The previous version of a file, kept under a name of its own until the new file is in
// place. A second link to it needs no room on the disk; a file system without links
// has the file itself moved there.
struct TPreviousVersion {
    fs::path Held;
    bool Linked = false;

    // 0 or the system's error, with nothing held.
    int Hold(const fs::path& Real, const fs::path& Backup) {
        const int Error = Place(Real, Backup);
        if (Error) Held.clear();
        return Error;
    }

    // Undoes Hold, when the new file did not take the place of Real.
    void Release(const fs::path& Real) const {
        if (Linked)
            ::unlink(Held.c_str());
        else
            ::rename(Held.c_str(), Real.c_str());
    }

  private:
    int Place(const fs::path& Real, const fs::path& Backup) {
        int Error = MakeUnique(Backup, Held, [&](const fs::path& Path) {
            return ::link(Real.c_str(), Path.c_str()) == 0 ? 0 : errno;
        });
        Linked = Error == 0;
        if (Linked) return 0;
        int Fd = -1;
        Error = MakeUnique(Backup, Held, [&](const fs::path& Path) { return CreateNewFile(Path, Fd); });
        if (Error) return Error;
        ::close(Fd);
        if (::rename(Real.c_str(), Held.c_str()) == 0) return 0;
        Error = errno;
        ::unlink(Held.c_str());
        return Error;
    }
};
} // namespace

std::string ReadFileBytes(const fs::path& Path) {
    errno = 0;
    std::FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F) throw EInOutError(Path.string(), LastError());
    std::string Bytes;
    char Buffer[65536];
    size_t Got;
    errno = 0;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, F)) > 0)
        Bytes.append(Buffer, Got);
    const bool Failed = std::ferror(F);
    const std::error_code Error = LastError();
    std::fclose(F);
    if (Failed) throw EInOutError(Path.string(), Error);
    return Bytes;
}

std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = std::min(Text.find_first_of("\r\n", Start), Text.size());
        Lines.emplace_back(Text.substr(Start, End - Start));
        Start = End + 1;
        if (End < Text.size() && Text[End] == '\r' && Start < Text.size() && Text[Start] == '\n') ++Start;
    }
    return Lines;
}

std::vector<std::string> SplitTextLines(const std::string& Bytes) {
    return SplitLines(std::string_view(Bytes.data(), std::min(Bytes.find('\x1a'), Bytes.size())));
}

std::string Trim(const std::string& Text) {
    const auto Blank = [](char C) { return static_cast<unsigned char>(C) <= 32; };
    const auto First = std::find_if_not(Text.begin(), Text.end(), Blank);
    const auto Last = std::find_if_not(Text.rbegin(), std::make_reverse_iterator(First), Blank).base();
    return std::string(First, Last);
}

std::string JoinTextLines(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\r\n";
    return Text;
}

void ReplaceFile(const fs::path& Target, const std::string& Bytes, bool KeepBackup) {
    const std::string Name = Target.string();
    const fs::path Real = LinkTarget(Target);
    struct stat Old;
    const bool Replacing = ::stat(Real.c_str(), &Old) == 0 && S_ISREG(Old.st_mode);
    // Moving a new file into place needs rights on the folder only; a file the system
    // does not let the user write must stay as it is, as writing into it would.
    if (Replacing && ::access(Real.c_str(), W_OK) != 0) throw EInOutError(Name, LastError());
    int Fd = -1;
    fs::path Temp;
    const int Made = MakeUnique(Real, Temp, [&](const fs::path& Path) { return CreateNewFile(Path, Fd); });
    if (Replacing && (Made == EACCES || Made == EPERM)) {
        WriteInPlace(Real, Bytes, Name);
        return;
    }
    if (Made) throw EInOutError(Name, ErrorOf(Made));
    if (Replacing) KeepOwnerAndRights(Fd, Old);
    int Error = WriteAll(Fd, Bytes);
    if (::close(Fd) != 0 && !Error) Error = errno;
    TPreviousVersion Previous;
    fs::path Backup = Real;
    Backup += ".BAK";
    // An error names the file it stands in the way of.
    std::string Failed = Name;
    if (!Error && KeepBackup && Replacing) {
        Error = Previous.Hold(Real, Backup);
        if (Error) Failed = Backup.string();
    }
    if (!Error && ::rename(Temp.c_str(), Real.c_str()) != 0) {
        Error = errno;
        if (!Previous.Held.empty()) Previous.Release(Real);
    }
    if (Error) {
        ::unlink(Temp.c_str());
        throw EInOutError(Failed, ErrorOf(Error));
    }
    // The old backup goes only now, in one step with the new one taking its name; where
    // that fails, the previous version goes back in place of the new file.
    if (!Previous.Held.empty() && ::rename(Previous.Held.c_str(), Backup.c_str()) != 0) {
        Error = errno;
        ::rename(Previous.Held.c_str(), Real.c_str());
        throw EInOutError(Backup.string(), ErrorOf(Error));
    }
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& Path) {
    return SplitTextLines(ReadFileBytes(Path));
}

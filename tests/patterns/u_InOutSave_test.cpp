/*
 * Checks what saving a pattern leaves on disk and in the program. SaveFile chooses a format from
 * the type number, or from the game and the width for type 0, may change the extension in the name
 * passed to it, and replaces the target, keeping the old version as .BAK when MakeBAK is set. The
 * tests compare file bytes, count the entries of the folder Dir, which has to start empty, and
 * look at PatternModified, the recent files and the messages shown. A failed save arrives as
 * EInOutError. Cases that need a mount, a device or a second user run only as administrator.
 */
#include "PatternFixture.h"

#include "u_IOError.h"
#include "u_ReplaceFile.h"
#include "u_TextFile.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {
// A file without any line makes at() throw, which fails the test instead of reading past the end.
std::string FirstLine(const std::string& Path) {
    return SplitTextLines(ReadFileBytes(Path)).at(0);
}
} // namespace

// Every test starts without backups and turns them on itself if it needs them. The switch is set
// after the base class has set up and reset before it tears down, so no test passes its setting
// on.
class InOutSave : public PatternFixture {
  protected:
    void SetUp() override {
        PatternFixture::SetUp();
        MakeBAK = false;
    }
    void TearDown() override {
        MakeBAK = false;
        PatternFixture::TearDown();
    }

    // A row of Width live cells.
    void Row(int32_t Width) {
        // The row starts at x -40, so a width of 81 ends at x 40. A width of 0 sets nothing and
        // leaves the board empty.
        for (int32_t X = 0; X < Width; ++X)
            Board->SetCell(X - 40, 0, 1);
    }

    std::string Path(const std::string& Name) const { return (Dir / Name).string(); }
};

TEST_F(InOutSave, AutomaticTypeChoosesByGameAndWidth) {
    struct TCase {
        TGameType Game;
        int32_t Width;
        std::string Name, Written, First;
    };
    // Life up to 80 columns wide, the empty board included, becomes Life 1.05; from 81 on it
    // becomes RLE, still under the name asked for. The other games become TVX at any width, and
    // their extension changes with it.
    const TCase Cases[] = {
        {gtLife, 80, "p.lif", "p.lif", "#Life 1.05"},
        {gtLife, 81, "p.lif", "p.lif", "x = 81, y = 1"},
        {gtLife, 0, "p.lif", "p.lif", "#Life 1.05"},
        {gtGenerations, 3, "p.lif", "p.tvx", "#Tessra 1.0"},
        {gtVoteForLife, 200, "p.rle", "p.tvx", "#Tessra 1.0"},
    };
    for (const TCase& C : Cases) {
        Board->Clear(false);
        Life->SetGameType(C.Game);
        Row(C.Width);
        // SaveFile writes the final name back into its argument, so this has to be a variable, and
        // after the call it names the file that exists.
        std::string Name = Path(C.Name);
        InOut->SaveFile(Name, 0);
        EXPECT_EQ(Name, Path(C.Written)) << C.Width;
        EXPECT_EQ(FirstLine(Name), C.First) << C.Width;
    }
}

TEST_F(InOutSave, EachTypeWritesItsFormatAndTheOwnFormatsForceTheirExtension) {
    struct TCase {
        uint8_t Type;
        std::string Name, Written, First;
    };
    // Types 1, 3 and 4 keep the extension they are given, even one of another format. Types 2 and
    // 5 replace it or add a missing one. Only the part after the last dot of the file name is
    // exchanged: "a.b.c" becomes "a.b.tsq".
    const TCase Cases[] = {
        {1, "a.lif", "a.lif", "x = 3, y = 1"},
        {2, "a.lif", "a.tsq", "// Pallum data file"},
        {3, "a.rle", "a.rle", "#Life 1.05"},
        {4, "a.rle", "a.rle", "#Life 1.06"},
        {5, "a.rle", "a.tvx", "#Tessra 1.0"},
        {5, "a", "a.tvx", "#Tessra 1.0"},
        {5, "v1.2/a", "v1.2/a.tvx", "#Tessra 1.0"}, // a dot in a folder name is no extension
        {2, "a.b.c", "a.b.tsq", "// Pallum data file"},
    };
    fs::create_directories(Dir / "v1.2");
    Row(3);
    for (const TCase& C : Cases) {
        std::string Name = Path(C.Name);
        InOut->SaveFile(Name, C.Type);
        EXPECT_EQ(Name, Path(C.Written)) << int(C.Type) << " " << C.Name;
        EXPECT_EQ(FirstLine(Name), C.First) << int(C.Type) << " " << C.Name;
    }
}

TEST_F(InOutSave, WritesEveryLineWithCarriageReturnAndLineFeed) {
    Place({{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}});
    DescriptionLines = {"glider"};
    std::string Name = Path("g.rle");
    InOut->SaveFile(Name, 1);
    // The comparison covers whole files, so the last line must end with the line break too. RLE
    // carries the description behind the "!", Life 1.05 before the cells.
    EXPECT_EQ(ReadFileBytes(Name), "x = 3, y = 3\r\nbo$bbo$3o!\r\nglider\r\n");
    InOut->SaveFile(Name, 3);
    EXPECT_EQ(ReadFileBytes(Name), "#Life 1.05\r\n#N\r\n#D glider\r\n.*\r\n..*\r\n***\r\n");
}

TEST_F(InOutSave, ClearsTheModifiedFlagAndAddsTheRecentFileButKeepsTheFileName) {
    Row(2);
    PatternModified = true;
    // Only a rise of this counter is tested, so the save may update the caption more than once.
    const int Captions = Main.CaptionUpdates;
    std::string Name = Path("p.lif");
    // Type 5 turns p.lif into p.tvx, and the recent files must hold the name that was written, not
    // the one asked for.
    InOut->SaveFile(Name, 5);
    EXPECT_FALSE(PatternModified);
    EXPECT_GT(Main.CaptionUpdates, Captions);
    EXPECT_EQ(Main.RecentFiles, Lines{Path("p.tvx")});
    EXPECT_EQ(Main.CurrentFileName, "Noname.tvx");
}

TEST_F(InOutSave, TheBackupHoldsThePreviousVersionOnlyWhenAsked) {
    // The round with backups has to come first: it leaves with.rle and its .BAK, 2 entries, and
    // the second round adds without.rle, which makes 3.
    for (const bool Backup : {true, false}) {
        MakeBAK = Backup;
        const std::string Name = Path(Backup ? "with.rle" : "without.rle");
        std::string N = Name;
        Board->Clear(false);
        Row(1);
        InOut->SaveFile(N, 1);
        EXPECT_FALSE(fs::exists(Name + ".BAK")) << Backup; // nothing to keep the first time
        const std::string First = ReadFileBytes(Name);
        // The board still holds the first cell; the row now has two, so the old and the new file
        // differ.
        Row(2);
        InOut->SaveFile(N, 1);
        EXPECT_EQ(ReadFileBytes(Name), "x = 2, y = 1\r\noo!\r\n") << Backup;
        EXPECT_EQ(fs::exists(Name + ".BAK"), Backup);
        if (Backup) {
            EXPECT_EQ(ReadFileBytes(Name + ".BAK"), First);
        }
        // Only the file and its backup are left: no temporary file stays behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), Backup ? 2 : 3);
    }
}

TEST_F(InOutSave, EveryNameTheSystemAllowsSavesAgainAndAgain) {
    MakeBAK = true;
    // The limit comes from the file system that holds Dir, since it can differ between file
    // systems.
    const long Longest = ::pathconf(Dir.c_str(), _PC_NAME_MAX);
    std::vector<std::string> Names;
    // The lengths have to grow. The listing further down takes each name that begins with Base,
    // and a longer name of "n" would match a shorter Base if it had been saved before. With a
    // limit of 255 the lengths are 238 to 255, and ".BAK" fits up to 251.
    for (long Length = Longest - 17; Length <= Longest; ++Length)
        Names.push_back(Path(std::string(static_cast<std::size_t>(Length), 'n')));
    // A path of the longest length the system opens, in folders of long names.
    fs::path Deep = Dir;
    // The length left for one more name in Deep. The 2 stands for the slash before it and the zero
    // byte at the end, which PATH_MAX includes.
    const auto Room = [&] { return static_cast<long>(PATH_MAX - 2 - Deep.string().size()); };
    // A folder uses its length and a slash. Capping it at Room() - 2 leaves at least one character
    // for the file: with Room() 256 and a limit of 255 the folder gets 254, and 1 is left.
    while (Room() > Longest)
        Deep /= std::string(static_cast<std::size_t>(std::min(Longest, Room() - 2)), 'd');
    fs::create_directories(Deep);
    Names.push_back((Deep / std::string(static_cast<std::size_t>(Room()), 'p')).string());
    Row(1);
    for (const std::string& Name : Names) {
        const std::string Base = fs::path(Name).filename().string();
        // Only the length of the name counts here, not that of the path. For the file in the
        // deepest folder the path with ".BAK" is longer than PATH_MAX, yet a backup is expected if
        // its name fits.
        const bool Fits = static_cast<long>(Base.size()) + 4 <= Longest;
        // The first save has nothing to back up, the second makes the backup and the third has to
        // replace an existing one.
        for (int Cycle = 1; Cycle <= 3; ++Cycle) {
            Boxes.Shown.clear();
            std::string N = Name;
            ASSERT_NO_THROW(InOut->SaveFile(N, 1)) << Base.size() << " cycle " << Cycle;
            EXPECT_EQ(ReadFileBytes(Name), "x = 1, y = 1\r\no!\r\n") << Base.size();
            // Where the backup cannot exist under its name, the save says it keeps none.
            EXPECT_EQ(Boxes.Shown.size(), Cycle > 1 && !Fits ? 1u : 0u) << Base.size() << " cycle " << Cycle;
        }
        const fs::path Folder = fs::path(Name).parent_path();
        std::vector<std::string> Left;
        for (const auto& Entry : fs::directory_iterator(Folder))
            if (Entry.path().filename().string().find(Base) == 0) Left.push_back(Entry.path().filename());
        std::sort(Left.begin(), Left.end());
        const Lines Expected = Fits ? Lines{Base, Base + ".BAK"} : Lines{Base};
        EXPECT_EQ(Left, Expected) << Base.size();
    }
}

TEST_F(InOutSave, ASaveRemovesWhatAKilledSaveLeftButNotWhatARunningOneHolds) {
    // The first two names have eight hexadecimal digits in the middle and differ only in the lock
    // taken below. The third has other letters there and must stay in both saves.
    const std::string Killed = WriteFile(".tessra-0badf00d.tmp", "half a pattern");
    const std::string Running = WriteFile(".tessra-00c0ffee.tmp", "a pattern being written");
    const std::string Other = WriteFile(".tessra-notmine.tmp", "someone else's");
    const int Held = ::open(Running.c_str(), O_RDONLY);
    // A flock belongs to the open file, not to the process, so it holds against the save although
    // both run in this process. Closing Held releases it, and the next save removes the file.
    ASSERT_EQ(::flock(Held, LOCK_SH), 0);
    std::string Name = Path("p.rle");
    Row(1);
    InOut->SaveFile(Name, 1);
    EXPECT_FALSE(fs::exists(Killed));
    EXPECT_TRUE(fs::exists(Running));
    EXPECT_TRUE(fs::exists(Other));
    ::close(Held);
    InOut->SaveFile(Name, 1);
    EXPECT_FALSE(fs::exists(Running));
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 2);
}

TEST_F(InOutSave, TheNewFileKeepsTheAccessRightsOfTheOldOne) {
    const std::string Name = WriteFile("private.rle", "old\r\n");
    // Owner only, which a newly created file would not normally get: the rights have to be carried
    // over from the old file.
    fs::permissions(Name, fs::perms::owner_read | fs::perms::owner_write);
    Row(1);
    std::string N = Name;
    InOut->SaveFile(N, 1);
    EXPECT_EQ(ReadFileBytes(Name), "x = 1, y = 1\r\no!\r\n");
    EXPECT_EQ(fs::status(Name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(InOutSave, AFailedWriteReportsTheErrorAndChangesNothing) {
    // With backups on, the test also shows that a refused save leaves no .BAK behind.
    MakeBAK = true;
    WriteFile("plain", "a file, not a folder");
    fs::create_directories(Dir / "folder.rle");
    // Nobody reads the pipe: a write into it would wait for ever.
    ASSERT_EQ(::mkfifo(Path("pipe.rle").c_str(), 0644), 0);
    // Only the administrator may make a device: a copy of the one that swallows every byte.
    const bool Device =
        geteuid() == 0 && ::mknod(Path("null.rle").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const std::string ReadOnly = WriteFile("kept.rle", "kept\r\n");
    fs::permissions(ReadOnly, fs::perms::owner_read);
    struct TCase {
        const char* What;
        std::string Name;
    };
    std::vector<TCase> Cases = {
        {"a path through a file", Path("plain/p.rle")},
        {"a folder as the target", Path("folder.rle")},
        {"a pipe as the target", Path("pipe.rle")},
    };
    if (Device) Cases.push_back({"a device as the target", Path("null.rle")});
    // The administrator may write any file.
    if (geteuid() != 0) Cases.push_back({"a file the user made read-only", ReadOnly});
    Row(3);
    for (const TCase& C : Cases) {
        PatternModified = true;
        std::string Name = C.Name;
        try {
            InOut->SaveFile(Name, 1);
            ADD_FAILURE() << C.What << ": no error";
        } catch (const EInOutError& E) {
            EXPECT_TRUE(E.ErrorCode) << C.What;
            // The error names the file as the caller asked for it, not a temporary one.
            EXPECT_EQ(E.FileName, C.Name) << C.What;
        }
        // The pattern still counts as unsaved after each failure.
        EXPECT_TRUE(PatternModified) << C.What;
    }
    EXPECT_TRUE(Main.RecentFiles.empty());
    EXPECT_TRUE(fs::is_directory(Dir / "folder.rle"));
    // A save that moved a new file over the target would have turned the pipe into a plain file.
    EXPECT_TRUE(fs::is_fifo(Dir / "pipe.rle"));
    if (Device) {
        EXPECT_TRUE(fs::is_character_file(Dir / "null.rle"));
    }
    EXPECT_EQ(ReadFileBytes(ReadOnly), "kept\r\n");
    EXPECT_FALSE(fs::exists(ReadOnly + ".BAK"));
}

TEST_F(InOutSave, LifeFormatsAndRleBringCellsBackLiveWithTheRule) {
    struct TCase {
        uint8_t Type;
        const char* Name;
    };
    const TCase Cases[] = {{1, "r.rle"}, {3, "l5.lif"}, {4, "l6.lif"}};
    // The rule as it is set and as the board shows it; "/": nothing is born, nothing survives.
    const std::pair<const char*, const char*> Rules[] = {{"34/3", "34/3"}, {"B/S", "/"}};
    for (const auto& [Rule, Shown] : Rules)
        for (const TCase& C : Cases) {
            SCOPED_TRACE(Rule);
            Board->Clear(false);
            Board->SetMaxColors(8);
            Board->SetRuleString(Rule);
            ASSERT_EQ(Board->GetRuleString(), Shown);
            // x -4..3 and y -2..1: where the open's centring puts them back.
            for (int32_t X = -4; X <= 3; ++X)
                Board->SetCell(X, X % 2 - 1, static_cast<TCellState>(X + 5));
            Board->SetCell(-4, 1, 8);
            std::vector<TCellRec> Expected = LiveCells();
            // These formats only know live and empty cells, so the states 1 to 8 all come back as
            // 1.
            for (TCellRec& Cell : Expected)
                Cell.State = 1;
            std::string Name = Path(C.Name);
            InOut->SaveFile(Name, C.Type);

            // Neither rule in the table is 23/3, so the rule found after the open was read from
            // the file.
            Board->Clear(false);
            Board->SetRuleString("23/3");
            ASSERT_TRUE(InOut->OpenLifeFile(Name, true, true, false)) << C.Name;
            EXPECT_EQ(LiveCells(), Expected) << C.Name;
            EXPECT_EQ(Board->GetRuleString(), Shown) << C.Name;
        }
}

TEST_F(InOutSave, ABackupOnANearlyFullDiskNeedsNoRoomAndAFullDiskChangesNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "a small file system of its own needs the administrator";
    }
    // 16 pages of 4 KB.
    const fs::path Small = Dir / "small";
    fs::create_directories(Small);
    if (mount("tessra", Small.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted";
    }
    // Unmounts at each way out, a failed ASSERT included. MNT_DETACH works even while Filler is
    // still open, and Small is declared earlier, so the reference is valid when the destructor
    // runs.
    struct TUnmount {
        const fs::path& Point;
        ~TUnmount() { umount2(Point.c_str(), MNT_DETACH); }
    } Unmount{Small};
    MakeBAK = true;
    const std::string Name = (Small / "big.rle").string();
    // 16000 bytes take four pages of 4096, so the one page freed later cannot hold a copy. The old
    // file itself has to become the backup.
    const std::string Old(16000, 'o'), Older = "older\r\n";
    // The unnamed streams close at the end of their statements, so both files have their pages
    // before the filler takes the rest.
    std::ofstream(Name, std::ios::binary) << Old;
    std::ofstream(Name + ".BAK", std::ios::binary) << Older;
    // Every page left goes to a filler.
    const int Filler = open((Small / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string Page(4096, 'f');
    off_t Filled = 0;
    // Stops at the first write that does not store a whole page; Filled counts the full pages
    // only.
    while (write(Filler, Page.data(), Page.size()) == static_cast<ssize_t>(Page.size()))
        Filled += static_cast<off_t>(Page.size());
    Row(3);
    // The failing round comes first and must leave both files as they were, because the second
    // round expects Old to move into the backup.
    for (const bool Room : {false, true}) {
        SCOPED_TRACE(Room ? "room for the new file only" : "no room at all");
        // One page is room for the new file, not for a copy of the old one.
        if (Room) {
            ASSERT_EQ(ftruncate(Filler, Filled - static_cast<off_t>(Page.size())), 0);
        }
        PatternModified = true;
        std::string N = Name;
        try {
            InOut->SaveFile(N, 1);
            EXPECT_TRUE(Room) << "no error";
        } catch (const EInOutError& E) {
            EXPECT_FALSE(Room) << E.what();
            EXPECT_EQ(E.ErrorCode, std::errc::no_space_on_device);
        }
        EXPECT_EQ(PatternModified, !Room);
        EXPECT_EQ(ReadFileBytes(Name), Room ? "x = 3, y = 1\r\n3o!\r\n" : Old);
        EXPECT_EQ(ReadFileBytes(Name + ".BAK"), Room ? Old : Older);
        // big.rle, its .BAK and the filler: a temporary file must not remain, not even after the
        // failure.
        EXPECT_EQ(std::distance(fs::directory_iterator(Small), fs::directory_iterator()), 3);
    }
    close(Filler);
}

TEST_F(InOutSave, SavingThroughALinkWritesItsTargetAndKeepsItsOwner) {
    MakeBAK = true;
    const std::string Real = WriteFile("real.rle", "old\r\n");
    // Only the administrator may give a file to another user.
    const bool Root = geteuid() == 0;
    if (Root) {
        // A file the administrator creates would belong to the administrator, so the owner and the
        // group have to be carried over explicitly.
        ASSERT_EQ(chown(Real.c_str(), 65534, 65534), 0);
    }
    fs::create_directories(Dir / "links");
    const fs::path Link = Dir / "links" / "p.rle";
    // The relative target is resolved from the folder of the link, not from the working directory.
    // The new file and its backup therefore belong in Dir, and "links" holds nothing but the link.
    fs::create_symlink("../real.rle", Link);
    Row(1);
    std::string N = Link.string();
    InOut->SaveFile(N, 1);
    EXPECT_EQ(fs::read_symlink(Link), "../real.rle");
    EXPECT_EQ(ReadFileBytes(Real), "x = 1, y = 1\r\no!\r\n");
    EXPECT_EQ(ReadFileBytes(Real + ".BAK"), "old\r\n");
    EXPECT_FALSE(fs::exists(Link.string() + ".BAK"));
    struct stat Info;
    ASSERT_EQ(stat(Real.c_str(), &Info), 0);
    if (Root) {
        EXPECT_EQ(Info.st_uid, 65534u);
        EXPECT_EQ(Info.st_gid, 65534u);
    }
}

TEST_F(InOutSave, WhatAnotherUserMaySaveIsWhatTheSystemLetsThemWrite) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "acting as another user needs the administrator";
    }
    struct TCase {
        const char* What;
        fs::perms File, Folder;
        int Error; // what the save of the other user gives
    };
    using P = fs::perms;
    const P ReadWrite = P::owner_read | P::owner_write,
            EveryoneReadWrite = ReadWrite | P::group_read | P::group_write | P::others_read | P::others_write;
    const P OthersEnter = P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec;
    // In the first case the folder would allow replacing the file, but the file's own rights
    // forbid writing it, so the save must fail. In the second, writing in place is the only way.
    const TCase Cases[] = {
        // The owner may write the file, the other user only the folder.
        {"a file of the administrator in a shared folder", ReadWrite, P::all, EACCES},
        // Written in place, without a backup: nothing new can be made in the folder.
        {"a shared file in a folder of the administrator", EveryoneReadWrite, OthersEnter, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        // The position of the case in the table names its folder: "0", then "1".
        const fs::path Folder = Dir / std::to_string(&C - Cases);
        fs::create_directories(Folder);
        const std::string Name = (Folder / "p.rle").string();
        std::ofstream(Name, std::ios::binary) << "old\r\n";
        // Set explicitly, so that the umask of the test run has no influence.
        fs::permissions(Name, C.File);
        fs::permissions(Folder, C.Folder);
        // The user is changed in a child process because setuid cannot be undone: the parent stays
        // administrator for the checks and the next case.
        const pid_t Child = fork();
        if (Child == 0) {
            // The order matters: once setuid has given up the administrator's rights, the groups
            // can no longer be changed. 255 reports that the change failed, apart from the error
            // codes expected below.
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(255);
            try {
                // Called directly with the backup asked for, and the error code becomes the exit
                // status. _exit ends the child at once, so it never runs the rest of the test or
                // its clean-up.
                ReplaceFile(Name, "new\r\n", true);
                _exit(0);
            } catch (const EInOutError& E) {
                _exit(E.ErrorCode.value());
            }
        }
        int Status = -1;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(WIFEXITED(Status));
        EXPECT_EQ(WEXITSTATUS(Status), C.Error);
        EXPECT_EQ(ReadFileBytes(Name), C.Error ? "old\r\n" : "new\r\n");
        EXPECT_EQ(fs::status(Name).permissions(), C.File);
        // One entry in both cases: neither a backup nor a temporary file may be left beside p.rle.
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
    }
}

// The ends of the program that the system announces, seen from outside: the program
// itself as a child process, on the offscreen platform with a configuration folder of
// its own.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Whether the process has a handler for Signal by now: its bit in the mask of caught signals.
bool Catches(pid_t Pid, int Signal) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(Line.substr(7), nullptr, 16) >> (Signal - 1)) & 1;
    return false;
}

std::string ReadAll(const std::filesystem::path& Path) {
    std::ifstream File(Path);
    std::stringstream Text;
    Text << File.rdbuf();
    return Text.str();
}
} // namespace

// On a fresh configuration folder, a signal to end writes the settings as Exit does.
TEST(ProgramEnd, ASignalToEndWritesTheSettings) {
    for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(Signal));
        char Template[] = "/tmp/tessra-end-XXXXXX";
        const std::filesystem::path Home = mkdtemp(Template);
        std::vector<std::string> Environment = {"QT_QPA_PLATFORM=offscreen",
                                                "TESSRA_NO_FILE_TYPES=1",
                                                "XDG_CONFIG_HOME=" + (Home / "config").string(),
                                                "XDG_DATA_HOME=" + (Home / "data").string(),
                                                "XDG_RUNTIME_DIR=" + Home.string(),
                                                "HOME=" + Home.string()};
        for (const char* Kept : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH"})
            if (const char* Value = std::getenv(Kept)) Environment.push_back(std::string(Kept) + "=" + Value);
        std::vector<char*> Env;
        for (std::string& Entry : Environment)
            Env.push_back(Entry.data());
        Env.push_back(nullptr);
        char Program[] = TESSRA_PROGRAM;
        char* Arguments[] = {Program, nullptr};

        const pid_t Pid = fork();
        ASSERT_GE(Pid, 0);
        if (Pid == 0) {
            execve(Program, Arguments, Env.data());
            _exit(127);
        }
        // Caught from the start of the program, before the main window exists; a program that
        // never catches it fails after a minute instead of hanging the suite.
        int Status = 0;
        bool Ended = false, Caught = false;
        for (int Tick = 0; Tick < 6000 && !Caught && !Ended; ++Tick) {
            Caught = Catches(Pid, Signal);
            Ended = waitpid(Pid, &Status, WNOHANG) == Pid;
            if (!Caught) usleep(10000);
        }
        ASSERT_FALSE(Ended) << "the program ended on its own";
        EXPECT_TRUE(Caught);
        kill(Pid, Signal);
        ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "a normal end";
        const std::string Settings = ReadAll(Home / "config/Quenta/Tessra.ini");
        EXPECT_NE(Settings.find("LastFile=Noname.tvx"), std::string::npos) << Settings;
        EXPECT_NE(Settings.find("[Toolbars]"), std::string::npos) << Settings;
        std::filesystem::remove_all(Home);
    }
}

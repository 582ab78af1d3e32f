// The ends of the program that the system announces, seen from outside: the program
// itself as a child process, with a configuration folder of its own.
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

// A fresh home and configuration folder, removed at the end.
class TFreshHome {
  public:
    TFreshHome() {
        char Template[] = "/tmp/tessra-end-XXXXXX";
        Home = mkdtemp(Template);
    }
    ~TFreshHome() { std::filesystem::remove_all(Home); }

    const std::filesystem::path& Path() const { return Home; }

    // The program on Platform ("offscreen", "xcb") with this home, and the sanitizers'
    // settings of the tests. A program that Qt ends with exit() in the middle of its run
    // leaves the libraries' memory in use: its leaks are not checked.
    pid_t StartProgram(const std::string& Platform, const std::string& Display = "",
                       bool LeaksChecked = true) const {
        std::vector<std::string> Environment = {"QT_QPA_PLATFORM=" + Platform,
                                                "TESSRA_NO_FILE_TYPES=1",
                                                "XDG_CONFIG_HOME=" + (Home / "config").string(),
                                                "XDG_DATA_HOME=" + (Home / "data").string(),
                                                "XDG_RUNTIME_DIR=" + Home.string(),
                                                "HOME=" + Home.string()};
        if (!Display.empty()) Environment.push_back("DISPLAY=" + Display);
        for (const char* Kept : {"UBSAN_OPTIONS", "LD_LIBRARY_PATH"})
            if (const char* Value = std::getenv(Kept)) Environment.push_back(std::string(Kept) + "=" + Value);
        const char* Asan = std::getenv("ASAN_OPTIONS");
        if (Asan || !LeaksChecked)
            Environment.push_back(std::string("ASAN_OPTIONS=") + (Asan ? Asan : "") +
                                  (LeaksChecked ? "" : ":detect_leaks=0"));
        std::vector<char*> Env;
        for (std::string& Entry : Environment)
            Env.push_back(Entry.data());
        Env.push_back(nullptr);
        char Program[] = TESSRA_PROGRAM;
        char* Arguments[] = {Program, nullptr};

        const pid_t Pid = fork();
        if (Pid == 0) {
            execve(Program, Arguments, Env.data());
            _exit(127);
        }
        return Pid;
    }

    // The settings as Exit writes them on a fresh home.
    void ExpectSettingsWritten() const {
        const std::string Settings = ReadAll(Home / "config/Quenta/Tessra.ini");
        EXPECT_NE(Settings.find("LastFile=Noname.tvx"), std::string::npos) << Settings;
        EXPECT_NE(Settings.find("[Toolbars]"), std::string::npos) << Settings;
    }

  private:
    std::filesystem::path Home;
};

// An X server of its own, on the first free display, for as long as it lives.
class TPrivateXServer {
  public:
    TPrivateXServer() {
        int Pipe[2];
        if (pipe(Pipe) != 0) return;
        const std::string Fd = std::to_string(Pipe[1]);
        Pid = fork();
        if (Pid == 0) {
            close(Pipe[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", Fd.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(Pipe[1]);
        // The server writes its display number once it takes connections.
        std::string Number;
        char Byte;
        while (read(Pipe[0], &Byte, 1) == 1 && Byte != '\n')
            Number += Byte;
        close(Pipe[0]);
        if (!Number.empty()) Display = ":" + Number;
    }
    ~TPrivateXServer() { Stop(); }

    // Empty when no server started.
    const std::string& Name() const { return Display; }

    void Stop() {
        if (Pid <= 0) return;
        kill(Pid, SIGTERM);
        waitpid(Pid, nullptr, 0);
        Pid = -1;
    }

  private:
    pid_t Pid = -1;
    std::string Display;
};
} // namespace

// On a fresh configuration folder, a signal to end writes the settings as Exit does.
TEST(ProgramEnd, ASignalToEndWritesTheSettings) {
    for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(Signal));
        const TFreshHome Home;
        const pid_t Pid = Home.StartProgram("offscreen");
        ASSERT_GE(Pid, 0);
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
        Home.ExpectSettingsWritten();
    }
}

// Whether Pid ends within a minute, with its status; a program that never does is killed
// instead of hanging the suite.
bool EndsOnItsOwn(pid_t Pid, int& Status) {
    for (int Tick = 0; Tick < 6000; ++Tick) {
        if (waitpid(Pid, &Status, WNOHANG) == Pid) return true;
        usleep(10000);
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, &Status, 0);
    return false;
}

// A folder of the settings lock's name is a lock that is never had: the end skips the write.
TEST(ProgramEnd, ALockNeverHadDoesNotHoldUpTheEnd) {
    const TFreshHome Home;
    std::filesystem::create_directories(Home.Path() / "config/Quenta/Tessra.ini.lock");
    const pid_t Pid = Home.StartProgram("offscreen");
    ASSERT_GE(Pid, 0);
    int Status = 0;
    for (int Tick = 0; Tick < 6000 && !Catches(Pid, SIGTERM); ++Tick)
        usleep(10000);
    kill(Pid, SIGTERM);
    ASSERT_TRUE(EndsOnItsOwn(Pid, Status)) << "the end waited for the lock";
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "a normal end";
    EXPECT_FALSE(std::filesystem::exists(Home.Path() / "config/Quenta/Tessra.ini"));
}

// The X server going away ends the program without a quit: the settings are written all the same.
TEST(ProgramEnd, TheEndOfTheXConnectionWritesTheSettings) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const TFreshHome Home;
    TPrivateXServer Server;
    ASSERT_FALSE(Server.Name().empty()) << "Xvfb did not start";
    const pid_t Pid = Home.StartProgram("xcb", Server.Name(), false);
    ASSERT_GE(Pid, 0);
    // The title names the file once start-up is under way; it ends before the event loop
    // next looks at the connection.
    const std::string Started =
        "DISPLAY=" + Server.Name() + " timeout 60 xdotool search --sync --name Noname >/dev/null";
    EXPECT_EQ(std::system(Started.c_str()), 0) << "the main window never started";
    Server.Stop();
    int Status = 0;
    ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
    EXPECT_TRUE(WIFEXITED(Status)) << "an exit, not a crash";
    Home.ExpectSettingsWritten();
}

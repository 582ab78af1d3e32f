// The home page and e-mail links as the desktop's opener answers them.
#include "UiFixture.h"
#include "u_Launcher.h"

#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {
// An xdg-open of the test's own, first on the search path, that ends with a given status.
class LauncherTest : public ::testing::Test {
  protected:
    TFakeMessageBoxes Boxes;
    const std::string Folder = TUiEnvironment::ConfigDir + "/opener";
    const std::string SavedPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        SetMessageBoxes(&Boxes);
        std::filesystem::create_directories(Folder);
        setenv("PATH", (Folder + ":" + SavedPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", SavedPath.c_str(), 1);
        std::filesystem::remove_all(Folder);
        SetMessageBoxes(nullptr);
    }
    void Opener(int Status) const {
        const std::string Name = Folder + "/xdg-open";
        std::ofstream(Name) << "#!/bin/sh\nexit " << Status << "\n";
        std::filesystem::permissions(Name, std::filesystem::perms::owner_all);
    }
    // Until no opener runs any more and the ended ones are gone.
    static void AwaitOpeners() {
        const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto Running = [] {
            for (QProcess* Run : QCoreApplication::instance()->findChildren<QProcess*>())
                if (Run->state() != QProcess::NotRunning) return true;
            return false;
        };
        while (Running() && std::chrono::steady_clock::now() < Until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

TEST_F(LauncherTest, AFailureThatTheOpenerReportsIsShown) {
    struct Case {
        int Status;
        bool Reported;
    };
    for (const Case& K : {Case{0, false}, Case{3, true}, Case{4, true}}) {
        Boxes.Shown.clear();
        Opener(K.Status);
        for (const char* Address : {"https://tessra.example/", "mailto:someone@tessra.example"})
            OpenAddress(QUrl(Address));
        AwaitOpeners();
        ASSERT_EQ(Boxes.Shown.size(), K.Reported ? 2u : 0u) << "status " << K.Status;
        // The two openers may end in either order.
        if (K.Reported) {
            EXPECT_TRUE(std::any_of(Boxes.Shown.begin(), Boxes.Shown.end(), [](const auto& Box) {
                return Box.Text.find("mailto:someone@tessra.example") != std::string::npos;
            }));
        }
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty())
            << "an ended opener is freed";
    }
}

// The help window asked for from a modal dialog belongs to that dialog: as a window of
// its own it would be blocked by the dialog, unreadable until the dialog closes. Asked for
// from the main window, it belongs to the main window and goes above the stay-on-top ones.
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_Help.h"
#include "u_Settings.h"

#include <QDialog>
#include <QMainWindow>
#include <QScrollBar>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

class HelpWindowTest : public EngineFixture {};

TEST_F(HelpWindowTest, TheHelpWindowBelongsToTheWindowThatAsksForIt) {
    namespace fs = std::filesystem;
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "modal-help";
    fs::create_directories(Dir / "help");
    std::ofstream(Dir / "help" / "Tessra.html") << "<html><body id=\"ID_UI_UNDO\"></body></html>";
    Main.ProgramDir = Dir.string() + "/";
    QMainWindow Window;
    Window.show();
    QDialog Modal;
    Modal.setModal(true);
    Modal.show();
    ShowHelpTopic(Main.ProgramDir, "ID_UI_UNDO");
    ASSERT_NE(HelpBrowser(), nullptr);
    EXPECT_EQ(HelpBrowser()->window()->parentWidget(), &Modal);
    EXPECT_TRUE(HelpBrowser()->isVisible());
    Modal.hide();

    // Asked for again from the main window while a stay-on-top dialog is open.
    QDialog AboveAll(&Window, Qt::Dialog | Qt::WindowStaysOnTopHint);
    AboveAll.show();
    Window.activateWindow();
    QCoreApplication::processEvents();
    ShowHelpTopic(Main.ProgramDir, "");
    QWidget* Help = HelpBrowser()->window();
    EXPECT_EQ(Help->parentWidget(), &Window);
    ASSERT_NE(Help->windowHandle(), nullptr);
    EXPECT_TRUE(Help->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(HelpBrowser()->isVisible());
    HelpBrowser()->window()->close();
    fs::remove_all(Dir);
}

// Every topic that a Help button asks for, and every link of the page, lands on a
// heading of the help page that the program ships beside itself.
TEST(HelpPage, EveryTopicAndLinkHasItsAnchor) {
    const std::filesystem::path Page =
        std::filesystem::path(TESSRA_PROGRAM).parent_path() / "help" / "Tessra.html";
    std::ifstream File(Page);
    ASSERT_TRUE(File) << Page;
    const std::string Text((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    std::set<std::string> Anchors, Wanted = {"ID_PTT_EXPLORING", "ID_UI_UNDO"};
    for (int Page = 0; Page < 6; ++Page)
        Wanted.insert(TfrmSettings::HelpTopic(Page));
    const std::regex Anchor(R"re(\sid="([^"]+)")re"), Link(R"re(href="#([^"]+)")re");
    for (std::sregex_iterator Each(Text.begin(), Text.end(), Anchor), End; Each != End; ++Each)
        Anchors.insert((*Each)[1]);
    for (std::sregex_iterator Each(Text.begin(), Text.end(), Link), End; Each != End; ++Each)
        Wanted.insert((*Each)[1]);
    for (const std::string& Topic : Wanted)
        EXPECT_TRUE(Anchors.count(Topic)) << Topic;
}

// A topic far down the page is in view when a new help window opens at it: the place is
// taken once the page is laid out at the window's width.
TEST_F(HelpWindowTest, ANewWindowOpensAtItsTopic) {
    namespace fs = std::filesystem;
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "topic-help";
    fs::create_directories(Dir / "help");
    std::ofstream Page(Dir / "help" / "Tessra.html");
    Page << "<html><body>";
    for (int Topic = 1; Topic <= 6; ++Topic) {
        Page << "<h2 id=\"T" << Topic << "\"><a name=\"T" << Topic << "\"></a>Topic " << Topic << "</h2><p>";
        for (int Word = 0; Word < 400; ++Word)
            Page << "word ";
        Page << "</p>";
    }
    Page << "</body></html>";
    Page.close();
    Main.ProgramDir = Dir.string() + "/";
    if (HelpBrowser()) delete HelpBrowser()->window();

    ShowHelpTopic(Main.ProgramDir, "T4");
    QTextBrowser* Browser = HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    QCoreApplication::processEvents();
    const int Opened = Browser->verticalScrollBar()->value();
    Browser->scrollToAnchor("T4");
    EXPECT_GT(Opened, 0);
    EXPECT_EQ(Opened, Browser->verticalScrollBar()->value()) << "the place of the topic in the laid-out page";
    delete Browser->window();
    fs::remove_all(Dir);
}

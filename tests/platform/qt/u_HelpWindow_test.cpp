// The help window asked for from a modal dialog belongs to that dialog: as a window of
// its own it would be blocked by the dialog, unreadable until the dialog closes.
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_Help.h"
#include "u_Settings.h"

#include <QDialog>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

class HelpWindowTest : public EngineFixture {};

TEST_F(HelpWindowTest, OverAModalDialogTheHelpWindowBelongsToIt) {
    namespace fs = std::filesystem;
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "modal-help";
    fs::create_directories(Dir / "help");
    std::ofstream(Dir / "help" / "Tessra.html") << "<html><body id=\"ID_UI_UNDO\"></body></html>";
    Main.ProgramDir = Dir.string() + "/";
    QDialog Modal;
    Modal.setModal(true);
    Modal.show();
    ShowHelpTopic(Main.ProgramDir, "ID_UI_UNDO");
    ASSERT_NE(HelpBrowser(), nullptr);
    EXPECT_EQ(HelpBrowser()->window()->parentWidget(), &Modal);
    EXPECT_TRUE(HelpBrowser()->isVisible());
    Modal.hide();

    // Asked for again from the main window, it is a window of its own again.
    ShowHelpTopic(Main.ProgramDir, "");
    EXPECT_EQ(HelpBrowser()->window()->parentWidget(), nullptr);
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

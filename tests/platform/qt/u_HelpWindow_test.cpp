// The help window asked for from a modal dialog belongs to that dialog: as a window of
// its own it would be blocked by the dialog, unreadable until the dialog closes.
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_Help.h"

#include <QDialog>

#include <filesystem>
#include <fstream>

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

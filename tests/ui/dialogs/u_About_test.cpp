/*
 * Checks the texts of the about box, its two links and the ways to close it. The links are clicked
 * twice over: once with a URL handler that catches the address, and once with an environment in
 * which no program can be found, where a warning box is expected. Handlers, environment variables
 * and the message box hook belong to the whole process, so the tests put them back.
 */
#include "UiFixture.h"

#include "VerView.h"
#include "u_About.h"
#include "u_Globals.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

TEST(About, TheVersionIsTheFullFileVersionWithTheLetterA) {
    TfrmAbout About;
    EXPECT_EQ(About.lblVsn->text(), "1.24.0.189a");
    // Asks whether the label would appear if the box were shown, so the box itself can stay
    // hidden.
    EXPECT_FALSE(About.lblVsnVsn->isVisibleTo(&About));
    EXPECT_EQ(About.ProductName->text(), "Tessra");
    EXPECT_EQ(About.windowTitle(), "Tessra ;-)");
}

TEST(About, WithoutVersionInformationTheVersionIsUnknown) {
    FreeVersionBlock();
    TfrmAbout About;
    // Loaded again before the check: the label must have taken its text while the box was being
    // constructed.
    LoadVersionBlock();
    EXPECT_EQ(About.lblVsn->text(), "Unknowna");
}

TEST(About, TheLinksShowAndOpenTheirAddresses) {
    TfrmAbout About;
    struct TRow {
        QLabel* Link;
        const char* Scheme;
        QString Opened;
    };
    for (const TRow& R : {TRow{About.lblE_mail, "mailto", QString("mailto:") + EMailAddress},
                          {About.lblHttp, "https", HomePageAddress}}) {
        SCOPED_TRACE(R.Scheme);
        QTextBrowser Browser; // takes the address instead of the mail program or the browser
        QDesktopServices::setUrlHandler(R.Scheme, &Browser, "setSource");
        // A right click must not open the link, so the source is still empty when the left click
        // follows.
        QTest::mouseClick(R.Link, Qt::RightButton);
        EXPECT_TRUE(Browser.source().isEmpty());
        QTest::mouseClick(R.Link, Qt::LeftButton);
        // Removed within the pass, because the handler's receiver is destroyed at the end of it.
        QDesktopServices::unsetUrlHandler(R.Scheme);
        EXPECT_EQ(Browser.source().toString(), R.Opened);
        // The label shows the tail of the address: for mail, the part after "mailto:".
        EXPECT_TRUE(R.Opened.endsWith(R.Link->text()));
    }
}

// With no program on the desktop for an address, a click says so.
TEST(About, ALinkThatNothingOpensIsReported) {
    TFakeMessageBoxes Boxes;
    SetMessageBoxes(&Boxes);
    const QByteArray Path = qgetenv("PATH"), Browser = qgetenv("BROWSER");
    // The search path names a folder without programs, and BROWSER is removed as well, so neither
    // offers an opener.
    qputenv("PATH", (TUiEnvironment::ConfigDir + "/no-programs").c_str());
    qunsetenv("BROWSER");
    TfrmAbout About;
    for (QLabel* Link : {About.lblE_mail, About.lblHttp})
        QTest::mouseClick(Link, Qt::LeftButton);
    qputenv("PATH", Path);
    // A null array means the variable was not set before; it then stays unset instead of becoming
    // empty.
    if (!Browser.isNull()) qputenv("BROWSER", Browser);
    SetMessageBoxes(nullptr);
    // Comes after the restoring, since a failed ASSERT leaves the test at once.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, std::string("No program of this desktop opens ") + HomePageAddress +
                                       ". Install one for it, for example through xdg-utils.");
    EXPECT_EQ(Boxes.Shown[1].Icon, TMsgIcon::Warning);
}

TEST(About, OkAndEscapeCloseTheBox) {
    TfrmAbout About;
    About.show();
    About.OKButton->click();
    EXPECT_EQ(About.result(), QDialog::Accepted);
    EXPECT_FALSE(About.isVisible());
    About.show();
    QTest::keyClick(&About, Qt::Key_Escape);
    EXPECT_FALSE(About.isVisible());
}

/*
 * Drives the version label through its categories and compares its text with the version block of
 * the test program. The block is shared by the process, so a test that frees it loads it again
 * before it ends.
 */
#include "UiFixture.h"

#include "VerView.h"

TEST(VersionView, ShowsTheFileVersionShortAndFull) {
    TVersionView Label(icVersion, true);
    EXPECT_EQ(Label.GetLabelText(), "1.24");
    EXPECT_EQ(Label.text(), "1.24");
    Label.SetShortVsn(false);
    EXPECT_EQ(Label.GetLabelText(), "1.24.0.189");
}

TEST(VersionView, ShowsTheNamedStrings) {
    TVersionView Label;
    Label.SetInfoCategory(icProductName);
    EXPECT_EQ(Label.GetLabelText(), "Tessra");
    Label.SetInfoCategory(icCompanyName);
    EXPECT_EQ(Label.GetLabelText(), "Quenta");
    EXPECT_EQ(Label.GetStringInfo("NoSuchKey"), "Unknown");
}

TEST(VersionView, ShortVsnKeepsTheLastText) {
    TVersionView Label(icShortVsn);
    // This category fetches nothing by itself: the label stays empty until a query is made, then
    // shows the text that query found, even though its return value is dropped here.
    EXPECT_EQ(Label.GetLabelText(), "");
    Label.GetStringInfo("ProductName");
    EXPECT_EQ(Label.GetLabelText(), "Tessra");
    Label.GetVersionText();
    EXPECT_EQ(Label.GetLabelText(), "1.24.0.189");
}

TEST(VersionView, WithoutVersionInformationEveryFieldIsUnknown) {
    FreeVersionBlock();
    TVersionView Label;
    for (TInfoCategory Category : {icVersion, icComments, icProductName}) {
        Label.SetInfoCategory(Category);
        EXPECT_EQ(Label.GetLabelText(), "Unknown") << int(Category);
    }
    LoadVersionBlock();
}

TEST(VersionView, FormatsHexWordsAndTranslations) {
    EXPECT_EQ(FormatHexWord(0), "0000");
    EXPECT_EQ(FormatHexWord(0x04E4), "04E4");
    EXPECT_EQ(FormatHexWord(0xABCD), "ABCD");
    // The low word is printed first: 0x04E40409 splits into 04E4 and 0409 and reads 040904E4.
    EXPECT_EQ(FormatTranslation(0x04E40409), "040904E4");
}

TEST_F(MainWindowTest, WithoutVersionInformationTheCaptionSaysUnknown) {
    FreeVersionBlock();
    Start();
    // The caption adds its letter "a" to whatever the version text is, hence "Unknowna".
    EXPECT_EQ(Main->windowTitle(), "Tessra v.Unknowna -  Noname.tvx");
    LoadVersionBlock();
}

/*
 * Tests the recent-file list first alone, as a list cut to its maximum length, then through a main
 * window that reads it from the settings and writes it back. The stored entries have to be put
 * before Start, and the result is read only after Stop, because ending the window is what writes
 * them.
 */
#include "UiFixture.h"

#include "SettingsStore.h"
#include "u_RecentFiles.h"

using TNames = std::vector<std::string>;

TEST(RecentFiles, KeepTheMostRecentFirstWithinTheirLength) {
    TRecentFiles List;
    List.SetMaxCount(3);
    for (const char* Name : {"a.tvx", "b.tvx", "c.tvx", "a.tvx", "d.tvx"})
        List.Add(Name);
    // After the first three names the list is c, b, a. Adding a again moves it to the front
    // instead of repeating it, and d then pushes out b, the oldest.
    EXPECT_EQ(List.Items(), (TNames{"d.tvx", "a.tvx", "c.tvx"}));
    // Names differ by letter case on this system: these are two files.
    List.Add("A.tvx");
    EXPECT_EQ(List.Items(), (TNames{"A.tvx", "d.tvx", "a.tvx"}));
    List.SetMaxCount(1);
    EXPECT_EQ(List.Items(), (TNames{"A.tvx"}));
    List.SetMaxCount(0);
    List.Add("e.tvx");
    EXPECT_TRUE(List.Items().empty());
}

TEST_F(MainWindowTest, RecentFilesAreReadAtCreationAndWrittenAtTheEnd) {
    // The empty F1, the repeated F3 and the missing F5 and F6 are passed over without ending the
    // read, so F7 still fills the fourth place.
    for (const auto& [Name, Value] : {std::pair{"F0", "/p/one.tvx"},
                                      {"F1", ""},
                                      {"F2", "/p/two.tvx"},
                                      {"F3", "/p/one.tvx"},
                                      {"F4", "/p/three.tvx"},
                                      {"F7", "/p/four.tvx"}})
        Put("MRU Items", Name, Value);
    Put("Settings", "NumRecentFiles", "4");
    Start();
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{"/p/one.tvx", "/p/two.tvx", "/p/three.tvx", "/p/four.tvx"}));
    Main->AddRecentFile("/p/five.tvx");
    Main->AddRecentFile("/p/two.tvx");
    Stop();
    // The subkey is rewritten whole: no entry of the old list is left behind.
    QSettings Settings = Store();
    Settings.beginGroup("MRU Items");
    // Five drops four off the end, then two moves up from within the list: two, five, one, three.
    EXPECT_EQ(Settings.childKeys(), (QStringList{"F0", "F1", "F2", "F3"}));
    EXPECT_EQ(Settings.value("F0").toString(), "/p/two.tvx");
    EXPECT_EQ(Settings.value("F1").toString(), "/p/five.tvx");
    EXPECT_EQ(Settings.value("F3").toString(), "/p/three.tvx");
}

TEST_F(MainWindowTest, AnOpenedFileGoesOnTopOfTheRecentFiles) {
    Put("MRU Items", "F0", "/p/old.tvx");
    const std::string File = WriteFile("glider.tvx", "#Tessra 1.0\r\n#L .A$..A$AAA\r\n");
    Start(File);
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{File, "/p/old.tvx"}));
}

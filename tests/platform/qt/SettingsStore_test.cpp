// The settings file as it is found on disk: damaged, locked by something that never lets
// go, or not writable at all.
#include "SettingsStore.h"
#include "UiFixture.h"

#include <QDir>

#include <filesystem>
#include <functional>

namespace {
// Gives each test the same settings path and raw access to its bytes, so that what a store reports
// can be held against what is on disk.
class SettingsStoreTest : public ::testing::Test {
  protected:
    const std::filesystem::path File = TUiEnvironment::ConfigDir + "/config/Quenta/Tessra.ini";

    // The other tests' windows write the settings when they close: each test starts without them.
    void SetUp() override {
        // Removes recursively because a test may have put a folder in place of the file.
        std::filesystem::remove_all(File);
        std::filesystem::create_directories(File.parent_path());
    }
    void TearDown() override {
        std::filesystem::remove_all(File);
        std::filesystem::remove_all(File.string() + ".lock");
        // Qt keeps the file's last contents for the next store: it is told the file is gone.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Quenta", "Tessra").sync();
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store is created.
    void Put(const std::string& Bytes) const { std::ofstream(File, std::ios::binary) << Bytes; }
    std::string OnDisk() const {
        std::ifstream In(File, std::ios::binary);
        return {std::istreambuf_iterator<char>(In), {}};
    }
};
} // namespace

TEST_F(SettingsStoreTest, ADamagedFileIsWrittenOverWithoutAReportedFailure) {
    std::string Random(4096, '\0');
    // The multiplier scatters the bytes, yet each run gets the same ones, so a failure can be
    // repeated.
    for (size_t I = 0; I < Random.size(); ++I)
        Random[I] = static_cast<char>((I * 2654435761u) >> 13);
    for (const std::string& Damage : {std::string(1347, '\0'), Random}) {
        Put(Damage);
        TSettingsStore Store;
        Store.WriteString("Settings", "LastFile", "a.lif");
        EXPECT_TRUE(Store.Flush()) << "the write itself succeeded";
        EXPECT_NE(OnDisk().find("LastFile=a.lif"), std::string::npos) << OnDisk();
        EXPECT_EQ(TSettingsStore().ReadString("Settings", "LastFile", ""), "a.lif");
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReported) {
    // A folder under the file's own name makes the write fail whatever rights the user running the
    // tests has.
    std::filesystem::create_directories(File);
    TSettingsStore Store;
    Store.WriteInteger("Cells", "CellSize", 5);
    EXPECT_FALSE(Store.Flush());
}

TEST_F(SettingsStoreTest, ALockNeverHadSkipsTheWriteAndKeepsTheChanges) {
    Put("[Cells]\nCellSize=7\n");
    std::filesystem::create_directories(File.string() + ".lock");
    TSettingsStore Store;
    Store.WriteInteger("Cells", "CellSize", 5);
    // Erasing and then writing in one section must keep that order when the changes are applied
    // late, or F0 would be lost.
    Store.EraseSection("MRU Items");
    Store.WriteString("MRU Items", "F0", "b.lif");
    EXPECT_FALSE(Store.Flush()) << "a folder of the lock's name is never had";
    EXPECT_EQ(OnDisk(), "[Cells]\nCellSize=7\n") << "the write was skipped";
    EXPECT_EQ(Store.ReadInteger("Cells", "CellSize", 0), 5) << "the changes are still read back";

    std::filesystem::remove(File.string() + ".lock");
    // The same store retries with the changes it kept; a new store then confirms that they reached
    // the file.
    EXPECT_TRUE(Store.Flush());
    TSettingsStore Again;
    EXPECT_EQ(Again.ReadInteger("Cells", "CellSize", 0), 5);
    EXPECT_EQ(Again.ReadString("MRU Items", "F0", ""), "b.lif");
}

TEST_F(SettingsStoreTest, AnErasedSectionReadsEmptyUntilWrittenAgain) {
    Put("[MRU Items]\nF0=a.lif\nF1=b.lif\n");
    TSettingsStore Store;
    Store.EraseSection("MRU Items");
    Store.WriteString("MRU Items", "F1", "c.lif");
    // F0 is still on disk at this point, so the pending erase has to hide it and yield the
    // default, while F1 comes from the write made after the erase.
    EXPECT_EQ(Store.ReadString("MRU Items", "F0", "none"), "none");
    EXPECT_EQ(Store.ReadString("MRU Items", "F1", ""), "c.lif");
    ASSERT_TRUE(Store.Flush());
    EXPECT_EQ(TSettingsStore().ReadString("MRU Items", "F0", "none"), "none");
    EXPECT_EQ(TSettingsStore().ReadString("MRU Items", "F1", ""), "c.lif");
}

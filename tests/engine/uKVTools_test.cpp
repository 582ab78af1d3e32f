#include "FileTypeRegistry.h"
#include "KeyboardState.h"
#include "uKVTools.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

TEST(Sign, CountsZeroAsPositive) {
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-7), -1);
    EXPECT_EQ(Sign(5), 1);
    EXPECT_EQ(Sign(-2147483647 - 1), -1);
}

namespace {
class TFakeKeys : public TKeyboardState {
  public:
    std::set<TModifierKey> Held;
    bool IsDown(TModifierKey Key) const override { return Held.count(Key) != 0; }
};
} // namespace

TEST(ModifierKeys, EachTestReadsItsOwnKey) {
    EXPECT_FALSE(CtrlDown() || ShiftDown() || AltDown()); // nothing installed: no key held
    TFakeKeys Keys;
    SetKeyboardState(&Keys);
    Keys.Held = {TModifierKey::Shift};
    EXPECT_TRUE(ShiftDown());
    EXPECT_FALSE(CtrlDown());
    EXPECT_FALSE(AltDown());
    Keys.Held = {TModifierKey::Ctrl, TModifierKey::Alt};
    EXPECT_TRUE(CtrlDown());
    EXPECT_TRUE(AltDown());
    EXPECT_FALSE(ShiftDown());
    SetKeyboardState(nullptr);
    EXPECT_FALSE(CtrlDown());
}

namespace {
class TFakeRegistry : public TFileTypeRegistry {
  public:
    std::vector<std::pair<std::string, std::string>> Writes;
    int Notifications = 0;
    int FailAtWrite = -1; // index of the write that throws

    void WriteDefaultValue(const std::string& Key, const std::string& Value) override {
        if (static_cast<int>(Writes.size()) == FailAtWrite) throw std::runtime_error("Access denied");
        Writes.emplace_back(Key, Value);
    }
    void NotifyAssociationsChanged() override { ++Notifications; }
};

class RegisterFileTypeTest : public ::testing::Test {
  protected:
    TFakeRegistry Registry;
    void SetUp() override { SetFileTypeRegistry(&Registry); }
    void TearDown() override { SetFileTypeRegistry(nullptr); }
};

using TWrites = std::vector<std::pair<std::string, std::string>>;
} // namespace

TEST_F(RegisterFileTypeTest, BindsTheExtensionTheCommandAndTheIcon) {
    RegisterFileType(".TVX", "Tessra.Document", "/opt/tessra/tessra");
    const TWrites Expected = {
        {"\\.TVX", "Tessra.Document"},
        {"\\Tessra.Document\\Shell\\Open\\Command", "\"/opt/tessra/tessra\" \"%1\""},
        {"\\Tessra.Document\\DefaultIcon", "/opt/tessra/tessra,0"},
    };
    EXPECT_EQ(Registry.Writes, Expected);
    EXPECT_EQ(Registry.Notifications, 1);
}

TEST_F(RegisterFileTypeTest, AddsTheDotAndKeepsTheCase) {
    RegisterFileType("tvx", "Tessra.Document", "p");
    ASSERT_FALSE(Registry.Writes.empty());
    EXPECT_EQ(Registry.Writes[0].first, "\\.tvx");
}

TEST_F(RegisterFileTypeTest, AnEmptyExtensionWritesNothing) {
    RegisterFileType("", "Tessra.Document", "p");
    EXPECT_TRUE(Registry.Writes.empty());
    EXPECT_EQ(Registry.Notifications, 0);
}

TEST_F(RegisterFileTypeTest, AFailedWriteReachesTheCallerWithoutNotification) {
    Registry.FailAtWrite = 1;
    EXPECT_THROW(RegisterFileType(".RLE", "Tessra.Document", "p"), std::runtime_error);
    EXPECT_EQ(Registry.Writes.size(), 1u);
    EXPECT_EQ(Registry.Notifications, 0);
}

/*
 * Tests the small tools against fakes of the keyboard and the file type registry. SetKeyboardState
 * and SetFileTypeRegistry take a pointer to a fake that the test owns, so it is withdrawn again
 * before the fake is destroyed. The fakes give preset answers or record the calls, and the tests
 * set and read their fields directly.
 */
#include "FileTypeRegistry.h"
#include "KeyboardState.h"
#include "uKVTools.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

TEST(Sign, CountsZeroAsPositive) {
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-7), -1);
    EXPECT_EQ(Sign(5), 1);
    // The lowest int32_t has no positive counterpart, so a Sign that negated its argument would
    // overflow here.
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
    // Keys is a local object, so the pointer must be withdrawn before it goes out of scope.
    SetKeyboardState(nullptr);
    EXPECT_FALSE(CtrlDown());
}

namespace {
struct TBinding {
    std::string Ext, TypeName, Program;
    // EXPECT_EQ on the vectors below compares element by element through this.
    bool operator==(const TBinding&) const = default;
};

class TFakeRegistry : public TFileTypeRegistry {
  public:
    std::vector<TBinding> Bindings;
    int Notifications = 0;
    bool Fail = false;

    void BindExtension(const std::string& Ext, const std::string& TypeName,
                       const std::string& Program) override {
        // Throws before recording, so a failed call leaves Bindings as it was.
        if (Fail) throw std::runtime_error("Access denied");
        Bindings.push_back({Ext, TypeName, Program});
    }
    void NotifyAssociationsChanged() override { ++Notifications; }
};

class RegisterFileTypeTest : public ::testing::Test {
  protected:
    TFakeRegistry Registry;
    void SetUp() override { SetFileTypeRegistry(&Registry); }
    void TearDown() override { SetFileTypeRegistry(nullptr); }
};
} // namespace

// The extension gets its dot and keeps its case; the program's path passes as it is.
TEST_F(RegisterFileTypeTest, BindsTheExtensionToTheProgramAndTellsTheDesktop) {
    RegisterFileType(".TVX", "Tessra.Document", "/opt/we\"ird/tessra");
    RegisterFileType("tvx", "Tessra.Document", "p");
    const std::vector<TBinding> Expected = {{".TVX", "Tessra.Document", "/opt/we\"ird/tessra"},
                                            {".tvx", "Tessra.Document", "p"}};
    EXPECT_EQ(Registry.Bindings, Expected);
    EXPECT_EQ(Registry.Notifications, 2);
}

TEST_F(RegisterFileTypeTest, AnEmptyExtensionWritesNothing) {
    RegisterFileType("", "Tessra.Document", "p");
    EXPECT_TRUE(Registry.Bindings.empty());
    EXPECT_EQ(Registry.Notifications, 0);
}

TEST_F(RegisterFileTypeTest, AFailedBindingReachesTheCallerWithoutNotification) {
    Registry.Fail = true;
    // The exception has to leave RegisterFileType before the notification, or the desktop would be
    // told of a binding that was not made.
    EXPECT_THROW(RegisterFileType(".RLE", "Tessra.Document", "p"), std::runtime_error);
    EXPECT_EQ(Registry.Notifications, 0);
}

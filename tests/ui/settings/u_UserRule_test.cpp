/*
 * Runs the modal user rule dialog through its real widgets and checks what it leaves in its public
 * exchange fields. The fixture fills those fields and puts fake message boxes in place; Show then
 * enters the dialog's event loop and runs a test's lambda inside it, and what the dialog hands
 * back is checked after Show returns. Some tests show the same dialog several times, so a later
 * round starts from the fields the earlier one left.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_UserRule.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
class UserRuleTest : public ::testing::Test {
  protected:
    TFakeMessageBoxes Boxes;
    TfrmUserRule Dialog;

    void SetUp() override {
        SetMessageBoxes(&Boxes);
        Dialog.Game = gtGenerations;
        Dialog.Rule = "23/3/4";
        Dialog.RuleName = "Old name";
        Dialog.Kind = "Stable";
        Dialog.Info = "First line\r\nSecond line";
    }
    // Boxes is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    void TearDown() override { SetMessageBoxes(nullptr); }

    // Shows the dialog modally, as its callers do, and lets Act use it meanwhile.
    void Show(const std::function<void()>& Act) {
        // Armed before exec, which blocks until the dialog ends: the zero timeout fires once the
        // dialog's own event loop runs, so Act finds it on screen.
        QTimer::singleShot(0, &Dialog, [this, Act] {
            Act();
            // Whatever Act left open ends now, so that a failed test does not hang.
            if (Dialog.isVisible()) Dialog.reject();
        });
        Dialog.exec();
    }
    void Press(QWidget* Target, int Key) {
        // Any key but Escape carries the text of Return, so the helper suits these two keys only.
        // sendEvent delivers at once, and the result can be checked on the next line.
        QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier, Key == Qt::Key_Escape ? "\x1b" : "\r");
        QCoreApplication::sendEvent(Target, &Event);
    }
};
} // namespace

TEST_F(UserRuleTest, ShowsTheExchangeFieldsAndTheKindList) {
    EXPECT_EQ(Dialog.windowTitle(), "User rule");
    ASSERT_EQ(Dialog.cmbKind->count(), 4);
    const char* const Kinds[] = {"Chaotic", "Exploding", "Collapsing", "Stable"};
    for (int I = 0; I < 4; ++I)
        EXPECT_EQ(Dialog.cmbKind->itemText(I), Kinds[I]);
    // Set beforehand, so that the check inside Show proves the showing itself clears it.
    Dialog.Accepted = true;
    Show([this] {
        EXPECT_FALSE(Dialog.Accepted); // cleared by the showing
        EXPECT_EQ(Dialog.fldGame->text(), "Generations");
        EXPECT_FALSE(Dialog.fldGame->isEnabled());
        EXPECT_EQ(Dialog.fldRule->text(), "23/3/4");
        EXPECT_FALSE(Dialog.fldRule->isEnabled());
        EXPECT_EQ(Dialog.fldName->text(), "Old name");
        EXPECT_EQ(Dialog.cmbKind->currentText(), "Stable");
        EXPECT_EQ(Dialog.memoRules->toPlainText(), "First line\nSecond line");
    });
    // A game number without a name is shown as question marks.
    Dialog.Game = 9;
    Show([this] { EXPECT_EQ(Dialog.fldGame->text(), "???"); });
}

TEST_F(UserRuleTest, OkHandsBackTrimmedTextsWithLineBreaksAsCrLf) {
    struct TCase {
        const char* Name;
        const char* Kind;
        const char* Info;
        const char* WantName;
        const char* WantKind;
        const char* WantInfo;
    };
    const TCase Cases[] = {
        {"  Mine \t", " Slow burner ", "\n  one\n\n two  \n\n", "Mine", "Slow burner", "one\r\n\r\n two"},
        {"Mine", "", "", "Mine", "???", "???"},
        {"Mine", "   ", " \n \n", "Mine", "???", "???"},
    };
    for (const TCase& C : Cases) {
        // All three editable fields are set in each round, so nothing typed in the round before
        // leaks in.
        Show([&] {
            Dialog.fldName->setText(C.Name);
            Dialog.cmbKind->setEditText(C.Kind);
            Dialog.memoRules->setPlainText(C.Info);
            Dialog.cmdOk->click();
            EXPECT_FALSE(Dialog.isVisible()) << C.Name;
        });
        EXPECT_TRUE(Dialog.Accepted);
        EXPECT_EQ(Dialog.RuleName, C.WantName);
        EXPECT_EQ(Dialog.Kind, C.WantKind);
        EXPECT_EQ(Dialog.Info, C.WantInfo);
        EXPECT_EQ(Dialog.Rule, "23/3/4"); // never changed
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(UserRuleTest, ABlankNameIsRefusedAndTheDialogStaysAsTyped) {
    Show([this] {
        Dialog.fldName->setText(" \t ");
        Dialog.cmbKind->setEditText("Typed kind");
        Dialog.cmdOk->click();
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_FALSE(Dialog.Accepted);
        EXPECT_EQ(Dialog.cmbKind->currentText(), "Typed kind");
        EXPECT_EQ(Dialog.fldName->text(), " \t ");
        // Returning from the message is no new showing: the fields stay as typed.
        Dialog.fldName->setText("Named at last");
        Dialog.cmdOk->click();
    });
    // One message for two clicks on OK: the second, with a name given, adds none. The assertion
    // also guards the index below.
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The rule name cannot be left empty!");
    EXPECT_TRUE(Dialog.Accepted);
    EXPECT_EQ(Dialog.RuleName, "Named at last");
    EXPECT_EQ(Dialog.Kind, "Typed kind"); // not one of the list's entries, taken as typed
}

TEST_F(UserRuleTest, CancelEscAndTheCloseBoxHandBackNothing) {
    // Escape goes to both editors because a key reaches the focused widget first and ends the
    // dialog only if that widget passes it on.
    const std::function<void()> Ways[] = {
        [this] { Dialog.cmdCancel->click(); },
        [this] { Press(Dialog.fldName, Qt::Key_Escape); },
        [this] { Press(Dialog.memoRules, Qt::Key_Escape); },
        [this] { Dialog.close(); },
    };
    for (const auto& Way : Ways) {
        Show([&] {
            Dialog.fldName->setText("Changed");
            Dialog.memoRules->setPlainText("Changed");
            Way();
            EXPECT_FALSE(Dialog.isVisible());
        });
        EXPECT_FALSE(Dialog.Accepted);
        EXPECT_EQ(Dialog.RuleName, "Old name");
        EXPECT_EQ(Dialog.Info, "First line\r\nSecond line");
    }
}

TEST_F(UserRuleTest, EnterInTheNameFieldDoesNotEndTheDialog) {
    Show([this] {
        // A QDialog answers a Return passed up from a field by clicking its default button, which
        // here would hand back a half-finished rule.
        Dialog.fldName->setFocus();
        Press(Dialog.fldName, Qt::Key_Return);
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_FALSE(Dialog.Accepted);
    });
}

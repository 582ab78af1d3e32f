/*
 * Drives the settings dialog through its own widgets and compares it with the live state of the
 * program: the board, undo, selection, file options and global colours. Most tests follow one
 * path: set live values, open the dialog so that its activation loads them into the controls, work
 * the controls by object name, then apply or close and read the live values again. Others cover
 * when the controls reload, how the window behaves among others, file type binding, help topics
 * and the colour preview. The fixture publishes the main window and the dialog through global
 * pointers, so the order of set-up and tear-down matters. Events are pumped after focus changes,
 * because loading hangs on activation.
 */
#include "UiFixture.h"

#include "FileTypeRegistry.h"
#include "u_Board.h"
#include "u_HeadlessServices.h"
#include "u_HelpWindow.h"
#include "u_InOut.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Selection.h"
#include "u_Settings.h"
#include "u_SettingsPreview.h"
#include "u_Undo.h"
#include "u_UserRule.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {
// Records the extensions that were bound and the type they were bound to.
class TRecordingRegistry : public TFileTypeRegistry {
  public:
    // Both lists grow by one entry for each binding, so equal indexes belong to the same call and
    // the order of the calls is kept.
    std::vector<std::string> Extensions;
    std::vector<std::string> Types;
    void BindExtension(const std::string& Ext, const std::string& TypeName, const std::string&) override {
        Extensions.push_back(Ext);
        Types.push_back(TypeName);
    }
    // Left empty so that the test touches no real desktop associations and needs no answer from
    // the system.
    void NotifyAssociationsChanged() override {}
};
} // namespace

// Adds a settings dialog to the main window fixture, plus helpers that reach its controls by
// object name. Tests change live objects first and call Open afterwards, because the controls are
// filled when the dialog is activated.
class SettingsTest : public MainWindowTest {
  protected:
    std::unique_ptr<TfrmSettings> Dialog;

    // The attribute comes first so that the colour dialog is Qt's own widget, which a test can
    // answer from code; a native one could not be driven that way. The dialog is built last, when
    // the main window exists and frmMain points to it.
    void SetUp() override {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        MainWindowTest::SetUp();
        Start();
        frmMain = Main.get();
        Dialog = std::make_unique<TfrmSettings>();
        frmSettings = Dialog.get();
    }
    // Takes things down in the reverse order of SetUp: the dialog goes while the main window still
    // exists, and both global pointers are cleared so that neither is left pointing to a destroyed
    // form.
    void TearDown() override {
        Dialog.reset();
        frmSettings = nullptr;
        frmMain = nullptr;
        MainWindowTest::TearDown();
    }

    // Opens the dialog as the main window's commands do: on a page, or on the last one.
    void Open(int Page = -1) {
        // The default of -1 takes the plain settings command, which keeps the page that was active
        // last; page numbers start at 0.
        if (Page >= 0)
            Main->ShowSettingsPage(Page);
        else
            Main->cmdSettingsClick();
        // The activation arrives as an event. Without this call the controls would still hold
        // their former contents when the test reads them.
        QCoreApplication::processEvents();
        // A fatal assertion leaves only this helper, not the calling test, which goes on after the
        // failure has been recorded.
        ASSERT_TRUE(Dialog->isVisible());
    }
    // Finds a child by type and object name at any depth. A wrong name is reported with EXPECT,
    // which does not stop the test, so a caller that uses the null result crashes right after the
    // message that names the control.
    template <class T> T* Control(const char* Name) const {
        T* Found = Dialog->findChild<T*>(Name);
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    // Acts like a user's click: it emits clicked, toggles a checkable button and does nothing on a
    // disabled one.
    void Click(const char* Name) const { Control<QAbstractButton>(Name)->click(); }
    bool Down(const char* Name) const { return Control<QAbstractButton>(Name)->isChecked(); }
    // Sets a state rather than toggling it. It emits toggled only when the state changes and never
    // clicked, so use Click where the handler of a click is wanted.
    void SetDown(const char* Name, bool Value) const { Control<QAbstractButton>(Name)->setChecked(Value); }
    int Value(const char* Spin) const { return Control<QSpinBox>(Spin)->value(); }
    // QSpinBox limits the value to its range, so a number outside it would be changed silently;
    // tests that need such input write into the line edit instead.
    void SetValue(const char* Spin, int Value) const { Control<QSpinBox>(Spin)->setValue(Value); }
    QString FieldText(const char* Field) const { return Control<QLineEdit>(Field)->text(); }
    // Sends the key straight to the dialog and not to the focused control, so no edit field or
    // spin box can consume it first. The event is handled before sendEvent returns.
    void Key(int Code) const {
        QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier);
        QCoreApplication::sendEvent(Dialog.get(), &Press);
    }
    TColor Panel(TfrmSettings::TColorPanel Which) const { return Dialog->PanelColor(Which); }
    // Relies on the eight cell panels having consecutive enumerators from cpCell01. The result
    // counts from 0 while CellColors counts states from 1: index 4 here is CellColors[5].
    std::array<TColor, 8> CellPanels() const {
        std::array<TColor, 8> Result{};
        for (int State = 0; State < 8; ++State)
            Result[State] = Panel(static_cast<TfrmSettings::TColorPanel>(TfrmSettings::cpCell01 + State));
        return Result;
    }
    // Reads the preview's canvas. Its squares are 8 pixels wide with grid lines on the multiples
    // of 8, so 8 * column + 4 and 8 * row + 4 give the middle of a square.
    TColor PreviewPixel(int X, int Y) const { return Dialog->pbCloSample->Canvas.Pixel(X, Y); }

    // A pattern that clearing would remove, under a file name that clearing would replace.
    void PlacePattern() {
        // Two live cells, a name other than the default and a cycle number other than 0 make each
        // trace of clearing visible. Placing the pattern again on an uncleared board still gives a
        // population of 2.
        Board->SetCell(0, 0, 1);
        Board->SetCell(1, 0, 1);
        Main->SetFileName("glider.rle", false);
        CycleNumber = 3;
    }
    void ExpectPatternKept() {
        EXPECT_EQ(Board->Population, 2);
        EXPECT_EQ(Main->FileName(), "glider.rle");
        EXPECT_EQ(CycleNumber, 3);
    }
};

TEST_F(SettingsTest, ActivationFillsTheControlsFromTheLiveObjects) {
    Main->SoundOn = false;
    Main->SelReplace = false;
    Main->SelDrop = false;
    Main->ConfirmNew = true;
    Main->SetNumMRUFiles(4);
    Main->CursorMode = 2;
    Main->InitialCursorMode = 3;
    Board->ShowBoldLines = false;
    Board->BoldLinesStep = 7;
    Board->SetMaxBestFitCellSize(13);
    Board->ShowGrid = false;
    Board->Wrap = true;
    // 700 has no button of its own, so the dialog must choose "Other" and show the number in the
    // size fields. The random fill of 42 takes the same way.
    Board->SetSize(700);
    Board->SetCellSize(13);
    Board->SetCellShape(3, false);
    Life->AutoFit = true;
    // These are global variables and not members of a form; the dialog has to read them at
    // activation just like the objects around them.
    MakeBAK = false;
    ReloadLast = false;
    NewRndFills = 42;
    RndFillClears = false;
    OpenAction = 2;
    Undo->Enabled = false;
    Undo->ResetOnNew = true;
    Undo->MaxUndoSteps = 50;
    Undo->SnapTime = 90;
    Undo->SnapCycles = 700;
    Undo->SetEventEnabled(ueRUN, false);
    Undo->SetEventEnabled(ueRUN1, true);
    Undo->SetEventEnabled(ueOPEN, true);
    Undo->SetEventEnabled(ueNEW, false);
    InOut->SaveSpeed = true;
    InOut->SaveBSize = false;
    InOut->SaveWrap = true;
    InOut->SaveCColors = false;
    BackColor = 0x123456;
    CellColors[5] = 0x654321;
    GenColorsTo = 0x0A0B0C;
    Open();

    struct TCheck {
        const char* Name;
        bool Down;
    };
    // Numeric modes show up as one pressed button of a group: cursor mode 2 is btnCrsMdeZom,
    // initial mode 3 is btnIniCrsMdePan, cell shape 3 is btnShpBigCir and open action 2 is
    // rdiOpnAct_Fit.
    const TCheck Checks[] = {
        {"chkSound", false},         {"chkSelReplace", false},  {"chkSelDrop", false},
        {"chkConfirmNew", true},     {"chkBoldLines", false},   {"chkAutoFit", true},
        {"chkMakeBAK", false},       {"chkReloadLast", false},  {"chkShowGrid", false},
        {"chkWrap", true},           {"chkUndoOn", false},      {"chkUndoResetOnNew", true},
        {"chkRndFillClears", false}, {"chkSaveSpeed", true},    {"chkSaveBSize", false},
        {"chkSaveWrap", true},       {"chkSaveCColors", false}, {"btnCrsMdeZom", true},
        {"btnIniCrsMdePan", true},   {"rdiBSizeOther", true},   {"rdiSiz13", true},
        {"rdiRndOther", true},       {"btnShpBigCir", true},    {"rdiOpnAct_Fit", true},
        {"btnUndoEvtRun", false},    {"btnUndoEvtRun1", true},  {"btnUndoEvtOpen", true},
        {"btnUndoEvtNew", false},
    };
    for (const TCheck& Check : Checks)
        EXPECT_EQ(Down(Check.Name), Check.Down) << Check.Name;
    EXPECT_EQ(Value("spnBoldLines"), 7);
    EXPECT_EQ(Value("spnNumMRUFil"), 4);
    EXPECT_EQ(Value("spnUndo"), 50);
    EXPECT_EQ(Value("spnUndoTime"), 90);
    EXPECT_EQ(Value("spnUndoCycles"), 700);
    EXPECT_EQ(Value("spnRndOther"), 42);
    // The board size appears in two fields, and both must follow the live value.
    EXPECT_EQ(FieldText("fldBSizeOther"), "700");
    EXPECT_EQ(FieldText("fldBSizeOther2"), "700");
    EXPECT_EQ(Control<QComboBox>("cmbMaxCellBestFit")->currentText(), "13");
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x123456u);
    // Index 4 is the panel of state 5, whose colour was set above through CellColors[5].
    EXPECT_EQ(CellPanels()[4], 0x654321u);
    EXPECT_EQ(Panel(TfrmSettings::cpTo), 0x0A0B0Cu);
    // The preview shows the loaded background.
    EXPECT_EQ(PreviewPixel(4, 4), 0x123456u);
}

// Live values that no button offers fall back to the button the dialog names for them.
TEST_F(SettingsTest, ValuesWithoutAButtonOfTheirOwnChooseTheFallback) {
    // Set changes one live value before the dialog opens; Shown names the button that must then be
    // down.
    struct TCase {
        std::function<void()> Set;
        const char* Shown;
    };
    // Cell size 6 shows as the button for 7, shape 9 as the small square and open action 7 as
    // rdiOpnAct_Ctr. Values such as shape 4 or open action 0 do have a button, and show that the
    // fallback does not take over there.
    const TCase Cases[] = {
        {[] { Board->SetCellSize(6); }, "rdiSiz07"},
        {[] { Board->SetCellSize(21); }, "rdiSiz21"},
        {[] { Board->SetCellShape(9, false); }, "btnShpSmlSqr"},
        {[] { Board->SetCellShape(4, false); }, "btnShpBigRtg"},
        {[] { OpenAction = 7; }, "rdiOpnAct_Ctr"},
        {[] { OpenAction = 0; }, "rdiOpnAct_Non"},
        {[] { NewRndFills = 25; }, "rdiRnd25"},
        {[] { Board->SetSize(1500); }, "rdiBSize1500"},
    };
    for (const TCase& Case : Cases) {
        Case.Set();
        Open();
        EXPECT_TRUE(Down(Case.Shown)) << Case.Shown;
        // Closing makes the next Open a new showing, which loads the value that the next case
        // sets.
        Dialog->close();
    }
}

TEST_F(SettingsTest, ApplyWritesTheControlsBack) {
    // These start out as the opposite of what the dialog will apply, so the checks below can only
    // pass if Apply wrote them.
    Undo->SetEventEnabled(ueEDIT, false);
    Undo->SetEventEnabled(ueRUN, true);
    InOut->SaveSpeed = true;
    Open();
    SetDown("btnUndoEvtRun", false);
    SetDown("chkSaveSpeed", false);
    SetDown("chkSound", false);
    SetDown("chkConfirmNew", true);
    SetDown("chkSelDrop", false);
    SetDown("chkAutoFit", true);
    SetDown("chkBoldLines", false);
    SetValue("spnBoldLines", 10);
    SetDown("chkMakeBAK", false);
    SetDown("chkReloadLast", false);
    SetValue("spnNumMRUFil", 30);
    // The text is typed instead of picked from the list, so the number need not be one of the
    // entries.
    Control<QComboBox>("cmbMaxCellBestFit")->setEditText("15");
    SetDown("chkShowGrid", false);
    SetDown("chkWrap", true);
    SetDown("chkUndoOn", false);
    SetDown("chkUndoResetOnNew", true);
    SetValue("spnUndo", 20);
    SetValue("spnUndoTime", 45);
    SetValue("spnUndoCycles", 60);
    SetDown("btnUndoEvtEdit", true);
    SetDown("btnUndoEvtTimer", true);
    Click("btnCrsMdeZom");
    Click("btnIniCrsMdeMrk");
    Click("rdiSiz03");
    Click("rdiRnd40");
    SetDown("chkRndFillClears", false);
    Click("btnShpBigRtg");
    Click("rdiOpnAct_Non");
    SetDown("chkSaveBSize", true);
    SetDown("chkSaveCColors", true);
    Click("cmdApply");

    EXPECT_FALSE(Main->SoundOn);
    EXPECT_TRUE(Main->ConfirmNew);
    EXPECT_FALSE(Main->SelDrop);
    // This box was not touched in the dialog: its loaded value has to come back unchanged through
    // Apply.
    EXPECT_TRUE(Main->SelReplace);
    EXPECT_TRUE(Life->AutoFit);
    EXPECT_FALSE(Board->ShowBoldLines);
    EXPECT_EQ(Board->BoldLinesStep, 10);
    EXPECT_FALSE(MakeBAK);
    EXPECT_FALSE(ReloadLast);
    EXPECT_EQ(Main->NumMRUFiles, 30);
    EXPECT_EQ(Board->MaxBestFitCellSize, 15);
    EXPECT_FALSE(Board->ShowGrid);
    EXPECT_TRUE(Board->Wrap);
    EXPECT_FALSE(Undo->Enabled);
    EXPECT_TRUE(Undo->ResetOnNew);
    EXPECT_EQ(Undo->MaxUndoSteps, 20);
    EXPECT_EQ(Undo->SnapTime, 45);
    EXPECT_EQ(Undo->SnapCycles, 60);
    EXPECT_TRUE(Undo->GetEventEnabled(ueEDIT));
    EXPECT_TRUE(Undo->GetEventEnabled(ueTIME));
    EXPECT_FALSE(Undo->GetEventEnabled(ueRUN));
    EXPECT_EQ(Main->CursorMode, 2);
    // The mark button stands for mode 1, while the current mode above is 2 from the zoom button.
    // The two groups must not be mixed up when they are written back.
    EXPECT_EQ(Main->InitialCursorMode, 1);
    EXPECT_EQ(Board->CellSize, 3);
    EXPECT_EQ(NewRndFills, 40);
    EXPECT_FALSE(RndFillClears);
    EXPECT_EQ(Board->GetCellShape(), 4);
    EXPECT_EQ(OpenAction, 0);
    EXPECT_TRUE(InOut->SaveBSize);
    EXPECT_TRUE(InOut->SaveCColors);
    EXPECT_FALSE(InOut->SaveSpeed);
    // Apply leaves the dialog open; the status bar shows what it applied.
    EXPECT_TRUE(Dialog->isVisible());
    // The text agrees with the values just applied: cell size 3, wrapping on and cursor mode 2.
    // The board is still 600 by 600 because no size button was clicked.
    EXPECT_EQ(Text("sttFldBoard"), "B:600x600  S=3  W=1  C=2");
}

TEST_F(SettingsTest, BestFitTextThatIsNoNumberIsAppliedAsZero) {
    Open();
    Control<QComboBox>("cmbMaxCellBestFit")->setEditText("big");
    Click("cmdApply");
    // The board's own setter puts its default in place of 0.
    EXPECT_EQ(Board->MaxBestFitCellSize, 11);
}

// The pattern is placed before the dialog opens, so population 2, cycle 3 and "glider.rle" all
// have to change. The requested 200 differs from the live size of 600, and that is what makes
// Apply clear.
TEST_F(SettingsTest, ANewBoardSizeClearsTheBoardWithoutAQuestion) {
    PlacePattern();
    Open(TfrmSettings::pgBoard);
    Click("rdiBSize200");
    Click("cmdApply");
    EXPECT_EQ(Board->GetSize(), 200);
    EXPECT_EQ(Board->Population, 0);
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    EXPECT_TRUE(Main->windowTitle().endsWith("Noname.tvx"));
}

TEST_F(SettingsTest, OkWithNothingChangedKeepsThePattern) {
    // 1400 lies beyond the buttons and the designed "Other" range, yet is kept.
    for (int32_t Size : {600, 700, 1400}) {
        // The size is set before the pattern is placed, so the cells checked afterwards were put
        // on a board that already had its final size.
        Board->SetSize(Size);
        PlacePattern();
        Open();
        Click("OKButton");
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Board->GetSize(), Size);
        ExpectPatternKept();
    }
}

// What counts is the requested size against the live one, not the size that results. Asking for
// 310 on a board of 300 leaves it at 300 and asking for 10 on a board of 20 leaves it at 20, yet
// both requests clear the pattern.
TEST_F(SettingsTest, AnOtherSizeThatTheBoardFitsStillClears) {
    struct TCase {
        // This member is only the starting size; the loop body's Board is still the global board
        // object.
        int32_t Board, Requested;
    };
    for (const TCase Case : {TCase{300, 310}, TCase{20, 10}}) {
        Board->SetSize(Case.Board);
        PlacePattern();
        Open();
        Click("rdiBSizeOther");
        SetValue("spnBSizeOther", Case.Requested);
        // The second size field mirrors the first as soon as the value changes, before anything is
        // applied.
        EXPECT_EQ(FieldText("fldBSizeOther2"), QString::number(Case.Requested));
        Click("cmdApply");
        EXPECT_EQ(Board->GetSize(), Case.Board) << Case.Requested;
        EXPECT_EQ(Board->Population, 0) << Case.Requested;
        Dialog->close();
    }
}

TEST_F(SettingsTest, TimedAndCountedSnapshotsExcludeEachOther) {
    // Both kinds are switched on behind the dialog's back, a state its buttons cannot show.
    // Loading resolves it in favour of the cycle count, and Ok then writes that choice to the undo
    // object.
    Undo->SetEventEnabled(ueTIME, true);
    Undo->SetEventEnabled(ueCYCL, true);
    Undo->SetEventEnabled(ueUNDO, true);
    // Run and New start switched off, so the single click that each gets later must leave it on.
    Undo->SetEventEnabled(ueRUN, false);
    Undo->SetEventEnabled(ueNEW, false);
    Open(TfrmSettings::pgUndo);
    EXPECT_FALSE(Down("btnUndoEvtTimer"));
    EXPECT_TRUE(Down("btnUndoEvtCycles"));
    Click("OKButton");
    EXPECT_FALSE(Undo->GetEventEnabled(ueTIME));
    EXPECT_TRUE(Undo->GetEventEnabled(ueCYCL));
    EXPECT_TRUE(Undo->GetEventEnabled(ueUNDO)); // no button of its own: untouched

    Open();
    Click("btnUndoEvtTimer");
    EXPECT_TRUE(Down("btnUndoEvtTimer"));
    EXPECT_FALSE(Down("btnUndoEvtCycles"));
    // A second click releases the pressed button, so both may be off at once, and releasing one
    // does not bring the other back.
    Click("btnUndoEvtTimer");
    EXPECT_FALSE(Down("btnUndoEvtTimer"));
    EXPECT_FALSE(Down("btnUndoEvtCycles"));
    // The other event buttons toggle on their own.
    Click("btnUndoEvtRun");
    Click("btnUndoEvtNew");
    Click("cmdApply");
    EXPECT_FALSE(Undo->GetEventEnabled(ueTIME));
    EXPECT_FALSE(Undo->GetEventEnabled(ueCYCL));
    EXPECT_TRUE(Undo->GetEventEnabled(ueRUN));
    EXPECT_TRUE(Undo->GetEventEnabled(ueNEW));
}

TEST_F(SettingsTest, CancelEscAndTheCloseBoxApplyNothing) {
    // Placed once, before the loop: the same pattern has to survive every way of closing.
    PlacePattern();
    const std::vector<std::function<void()>> Closers = {
        [this] { Click("cmdCancel"); }, [this] { Key(Qt::Key_Escape); }, [this] { Dialog->close(); }};
    for (const auto& Close : Closers) {
        Open();
        SetDown("chkSound", false);
        // Applying this size would clear the board and applying the colour set would turn the
        // background white, so the untouched pattern and the black background prove that nothing
        // was applied.
        Click("rdiBSize100");
        Click("cmdColorSet01");
        Close();
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_TRUE(Main->SoundOn);
        EXPECT_EQ(Board->GetSize(), 600);
        EXPECT_EQ(BackColor, 0x000000u);
        ExpectPatternKept();
        // The next showing shows the live values again.
        Open();
        EXPECT_TRUE(Down("chkSound"));
        EXPECT_TRUE(Down("rdiBSize600"));
        EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x000000u);
        Dialog->close();
    }
}

TEST_F(SettingsTest, EnterPressesOk) {
    Open();
    SetDown("chkSound", false);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_FALSE(Main->SoundOn);
}

TEST_F(SettingsTest, ComingBackFromTheMainWindowDiscardsUnappliedChanges) {
    Open();
    SetDown("chkSound", false);
    Click("cmdColorSet01");
    // The focus goes to the main window and comes back.
    Main->activateWindow();
    // Lets the main window really receive the focus first. Without it the dialog might never
    // notice that it had lost the activation, and there would be no return to react to.
    QCoreApplication::processEvents();
    // The dialog is already visible, so the command only brings it back to the front; the reload
    // comes from that activation.
    Main->cmdSettingsClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Down("chkSound"));
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x000000u);
}

// Only a return from where the live values can change reloads: the main window or another
// modeless window of the program, not the help window, another program or a modal window.
TEST_F(SettingsTest, WhereTheFocusWasDecidesWhetherTheReturnReloads) {
    const std::string Help = WriteFile("help.html", "<html><body></body></html>");
    // Opens the help window, lets it take the focus and closes it again, so that the dialog can be
    // activated afterwards.
    const auto ToHelp = [&] {
        ShowHelpWindow(QUrl::fromLocalFile(QString::fromStdString(Help)));
        QCoreApplication::processEvents();
        HelpBrowser()->window()->close();
    };
    const auto ToMain = [this] {
        Main->activateWindow();
        QCoreApplication::processEvents();
    };
    // Leave moves the focus away from the dialog; Reloads tells whether coming back must discard
    // the unapplied change.
    struct TCase {
        const char* Where;
        std::function<void()> Leave;
        bool Reloads;
    };
    const TCase Cases[] = {
        {"the help window", ToHelp, false},
        {"another program",
         [] {
             // A window that is none of the program's widgets, as another program's is.
             QWindow Other;
             Other.show();
             Other.requestActivate();
             QCoreApplication::processEvents();
             // No active widget window proves that the focus really left the program's widgets.
             // The window is a local, so it is gone before the dialog is activated again.
             ASSERT_EQ(QApplication::activeWindow(), nullptr);
         },
         false},
        {"a modal window over the dialog",
         [this] {
             // A local as well: its destructor closes it when the lambda ends, which frees the
             // dialog from the modal block.
             QDialog Modal(Dialog.get());
             Modal.setModal(true);
             Modal.show();
             QCoreApplication::processEvents();
         },
         false},
        {"the main window", ToMain, true},
        {"the main window, then the help window",
         [&] {
             // A visit to the main window must be remembered even though the help window was the
             // last one to have the focus.
             ToMain();
             ToHelp();
         },
         true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Where);
        Open();
        SetDown("chkSound", false);
        Case.Leave();
        // Activates the dialog directly instead of using the settings command, so the main window
        // plays no part in the way back.
        Dialog->activateWindow();
        QCoreApplication::processEvents();
        // The cases that expect no reload would pass for nothing if the dialog had not become
        // active again.
        ASSERT_TRUE(Dialog->isActiveWindow());
        // Sound is on in the live state and the box was unticked by hand. A reload ticks it again
        // and no reload leaves it unticked, so the state of the box equals Reloads.
        EXPECT_EQ(Down("chkSound"), Case.Reloads);
        Dialog->close();
    }
}

// The window system may deliver the activation of the click that closed the dialog only once
// it is closed: the next showing loads the Rules page all the same.
TEST_F(SettingsTest, AnActivationAfterTheCloseLeavesTheRulesPageToTheNextShowing) {
    Open(TfrmSettings::pgRules);
    EXPECT_EQ(FieldText("fldRules"), "23/3");
    Click("cmdCancel");
    // Plays the late activation on a dialog that is already closed.
    QApplication::setActiveWindow(Dialog.get());
    QCoreApplication::processEvents();
    // The rule changes after the late activation. Had that activation loaded the page and used up
    // the pending reload, the next showing would still read "23/3".
    Board->SetRuleString("34/34");
    Open(TfrmSettings::pgRules);
    EXPECT_EQ(FieldText("fldRules"), "34/34");
}

// The user rule dialog, made for the main window as every form is, belongs to the settings
// dialog while it is open: the window manager gives the keyboard back to the settings dialog
// when it closes, so that the next Enter is the settings dialog's Ok.
TEST_F(SettingsTest, TheUserRuleDialogBelongsToTheSettingsDialog) {
    // The form lives on the stack although the main window is its parent. That works because it is
    // destroyed at the end of the test, before TearDown deletes the main window, and takes itself
    // off the parent's child list.
    TfrmUserRule UserRule(Main.get());
    frmUserRule = &UserRule;
    Open(TfrmSettings::pgRules);
    const QWidget* Owner = nullptr;
    // The click below does not return until the user rule dialog is closed, so the check has to be
    // queued beforehand. The timer fires in the event loop that runs meanwhile, notes the parent
    // while the form is open, and cancels it.
    QTimer::singleShot(0, &UserRule, [&] {
        Owner = UserRule.parentWidget();
        UserRule.cmdCancelClick();
    });
    Click("cmdRuleSaveAs");
    EXPECT_EQ(Owner, Dialog.get());
    // The global pointer must not outlive the local form that it points to.
    frmUserRule = nullptr;
}

TEST_F(SettingsTest, TheRuleButtonsShowOnlyWithTheRulesPage) {
    const char* const Buttons[] = {"cmdRandomRules", "cmdRuleSaveAs", "cmdRuleEdit", "cmdRuleDelete"};
    // A widget counts as visible only while all its parents are, so these checks need the dialog
    // to be open.
    auto Shown = [&](bool Expected) {
        for (const char* Name : Buttons)
            EXPECT_EQ(Control<QWidget>(Name)->isVisible(), Expected) << Name;
    };
    Open(TfrmSettings::pgRules);
    Shown(true);
    Dialog->pgeCtl->setCurrentIndex(TfrmSettings::pgColors);
    Shown(false);
    Dialog->pgeCtl->setCurrentIndex(TfrmSettings::pgRules);
    Shown(true);
    Dialog->close();
    Open(TfrmSettings::pgBoard);
    Shown(false);
    // The settings command opens on the page that was active last.
    Dialog->close();
    Open();
    EXPECT_EQ(Dialog->pgeCtl->currentIndex(), TfrmSettings::pgBoard);
}

TEST_F(SettingsTest, AssociateBindsTheChosenExtensions) {
    struct TCase {
        // Entry is a row of the list: row 0 stands for all seven extensions and row n for the nth
        // of them, so row 4 gives ".L" and row 7 gives ".TSQ". With no row chosen nothing may be
        // bound.
        int Entry; // -1 none
        std::vector<std::string> Bound;
    };
    const TCase Cases[] = {
        {-1, {}},
        {0, {".LIF", ".LIFE", ".RLE", ".L", ".PLF", ".TVX", ".TSQ"}},
        {4, {".L"}},
        {7, {".TSQ"}},
    };
    Open(TfrmSettings::pgOpenSave);
    auto* List = Control<QListWidget>("lisAssociations");
    ASSERT_EQ(List->count(), 8);
    EXPECT_EQ(List->item(5)->text(), ".PLF\tProLife");
    for (const TCase& Case : Cases) {
        // A new recorder for each case keeps the bindings of one case out of the next.
        TRecordingRegistry Registry;
        SetFileTypeRegistry(&Registry);
        List->clearSelection();
        if (Case.Entry >= 0) List->setCurrentRow(Case.Entry);
        Click("cmdAssociate");
        // The recorder is a local of the loop body, so it has to be taken out of use before it is
        // destroyed.
        SetFileTypeRegistry(nullptr);
        EXPECT_EQ(Registry.Extensions, Case.Bound) << Case.Entry;
        for (const std::string& Type : Registry.Types)
            EXPECT_EQ(Type, "Tessra.Document");
    }
}

TEST_F(SettingsTest, HelpJumpsToTheTopicOfThePage) {
    namespace fs = std::filesystem;
    const fs::path Dir = TUiEnvironment::ConfigDir + "/program";
    fs::create_directories(Dir / "help");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the help window reads it.
    std::ofstream(Dir / "help" / "Tessra.html") << "<html><body></body></html>";
    // The help file is looked for in the program's folder, which the headless services name.
    THeadlessServices Services;
    // Ends with a slash, as the help path is expected to be the program folder followed directly
    // by "help/Tessra.html".
    Services.ProgramDir = Dir.string() + "/";
    SetMainForm(&Services);
    // Ordered by page index, so that Topics[Page] belongs to the tab selected in the loop.
    const char* const Topics[] = {"ID_SETTINGS_GENERAL", "ID_SETTINGS_BOARD",    "ID_SETTINGS_COLORS",
                                  "ID_SETTINGS_RULES",   "ID_SETTINGS_OPENSAVE", "ID_SETTINGS_UNDO"};
    Open();
    for (int Page = 0; Page < 6; ++Page) {
        Dialog->pgeCtl->setCurrentIndex(Page);
        Click("cmdHelp");
        ASSERT_NE(HelpBrowser(), nullptr);
        // The topic travels as the fragment of the URL, while the file part stays the same for all
        // pages.
        EXPECT_EQ(HelpBrowser()->source().fragment(), Topics[Page]);
    }
    // Puts the main window back in place of the local services object, which is destroyed when the
    // test ends.
    SetMainForm(Main.get());
    EXPECT_EQ(fs::path(HelpBrowser()->source().toLocalFile().toStdString()), Dir / "help" / "Tessra.html");
    HelpBrowser()->window()->close();
    // A help file that could not be found would be reported in a message box; none may have been
    // shown.
    EXPECT_TRUE(Boxes.Shown.empty());
    // The valid pages are 0 to 5; a number past the end falls back to the general topic.
    EXPECT_EQ(TfrmSettings::HelpTopic(6), "ID_SETTINGS_GENERAL");
}

TEST_F(SettingsTest, ApplyWithTheEditModeDropsTheSelection) {
    Selection->SetRect({0, 0, 3, 3});
    Selection->AddCell(2, 2, 1);
    Open();
    // Mark mode, which is 1, leaves the selection active. This shows that it is the edit mode, 0,
    // and not Apply as such that ends it.
    Click("btnCrsMdeMrk");
    Click("cmdApply");
    EXPECT_EQ(Main->CursorMode, 1);
    EXPECT_TRUE(Selection->Active);
    Click("btnCrsMdeEdt");
    Click("cmdApply");
    EXPECT_EQ(Main->CursorMode, 0);
    EXPECT_FALSE(Selection->Active);
    // Dropping is not discarding: the selected cell stands on the board at its place afterwards.
    EXPECT_EQ(Board->GetCell(2, 2), 1);
}

// The dialog is never opened here, so the limits and starting values are those it has from its
// construction, before any live value is loaded.
TEST_F(SettingsTest, NumberFieldsHoldTheirRanges) {
    struct TRange {
        const char* Spin;
        const char* Field;
        int Min, Max, Step;
    };
    const TRange Ranges[] = {
        {"spnRndOther", "fldRndOther", 1, 80, 1},        {"spnBSizeOther", "fldBSizeOther", 10, 1500, 20},
        {"spnBoldLines", "fldBoldLines", 2, 100, 1},     {"spnNumMRUFil", "fldNumMRUFil", 0, 30, 1},
        {"spnUndo", "fldUndoSteps", 0, 32767, 10},       {"spnUndoTime", "fldUndoTime", 30, 6000, 1},
        {"spnUndoCycles", "fldUndoCycles", 5, 10000, 1},
    };
    for (const TRange& Range : Ranges) {
        auto* Spin = Control<QSpinBox>(Range.Spin);
        EXPECT_EQ(Spin->minimum(), Range.Min) << Range.Spin;
        EXPECT_EQ(Spin->maximum(), Range.Max) << Range.Spin;
        EXPECT_EQ(Spin->singleStep(), Range.Step) << Range.Spin;
        // The named field is the spin box's own editor, not a separate control, so FieldText and
        // Value look at the same number.
        EXPECT_EQ(Spin->findChild<QLineEdit*>(), Control<QLineEdit>(Range.Field)) << Range.Field;
    }
    // The two fields beside "Other" start with their own values.
    EXPECT_EQ(Value("spnRndOther"), 35);
    EXPECT_EQ(Value("spnBSizeOther"), 300);
}

// --- Colors page ---

TEST_F(SettingsTest, TheGeneratorSpreadsTheStateColoursEvenly) {
    // Each byte steps by a seventh of its difference, rounded to the nearest whole number, and
    // state 8 takes the end colour outright. Green from 255 to 0 gives -36 a step, so state 7 has
    // 255 - 6 * 36 = 39, which is 0x27; red from 251 to 255 gives 4 / 7, rounded to 1.
    struct TCase {
        TColor From, To;
        std::array<TColor, 8> States;
    };
    const TCase Cases[] = {
        {0x00FFFF,
         0x0000FF,
         {0x00FFFF, 0x00DBFF, 0x00B7FF, 0x0093FF, 0x006FFF, 0x004BFF, 0x0027FF, 0x0000FF}},
        {0x000000,
         0xFFFFFF,
         {0x000000, 0x242424, 0x484848, 0x6C6C6C, 0x909090, 0xB4B4B4, 0xD8D8D8, 0xFFFFFF}},
        // Red from 251 to 255 steps by 1 and wraps within its byte.
        {0x0000FB,
         0x0000FF,
         {0x0000FB, 0x0000FC, 0x0000FD, 0x0000FE, 0x0000FF, 0x000000, 0x000001, 0x0000FF}},
        // Red -18 and green -36 a step; the last state is the end colour itself.
        {0x00FFFF,
         0x000080,
         {0x00FFFF, 0x00DBED, 0x00B7DB, 0x0093C9, 0x006FB7, 0x004BA5, 0x002793, 0x000080}},
    };
    Open(TfrmSettings::pgColors);
    for (const TCase& Case : Cases) {
        Dialog->SetPanelColor(TfrmSettings::cpFrom, Case.From);
        Dialog->SetPanelColor(TfrmSettings::cpTo, Case.To);
        Click("cmdCloGenerateCells");
        EXPECT_EQ(CellPanels(), Case.States) << std::hex << Case.From << " " << Case.To;
    }
    // The preview shows the generated colours at once: state 8 in row 7, column 8.
    EXPECT_EQ(PreviewPixel(8 * 8 + 4, 7 * 8 + 4), 0x000080u);
}

TEST_F(SettingsTest, SwapThenGenerateRunsTheOtherWay) {
    Open(TfrmSettings::pgColors);
    Dialog->SetPanelColor(TfrmSettings::cpFrom, 0x000000);
    Dialog->SetPanelColor(TfrmSettings::cpTo, 0xFFFFFF);
    Click("cmdSwapGenColors");
    EXPECT_EQ(Panel(TfrmSettings::cpFrom), 0xFFFFFFu);
    EXPECT_EQ(Panel(TfrmSettings::cpTo), 0x000000u);
    Click("cmdCloGenerateCells");
    EXPECT_EQ(CellPanels()[0], 0xFFFFFFu);
    // One step down from white is 255 - 36 = 219, or 0xDB, in each byte.
    EXPECT_EQ(CellPanels()[1], 0xDBDBDBu);
    EXPECT_EQ(CellPanels()[7], 0x000000u);
}

TEST_F(SettingsTest, PresetsSetThePanelsAndApplySetsTheBoardColours) {
    Open(TfrmSettings::pgColors);
    // Two colours unlike those the presets put into the panels make it visible that a preset
    // leaves the ends of the generator alone.
    Dialog->SetPanelColor(TfrmSettings::cpFrom, 0x111111);
    Dialog->SetPanelColor(TfrmSettings::cpTo, 0x222222);
    Click("cmdColorSet06");
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x000000u);
    EXPECT_EQ(Panel(TfrmSettings::cpGridStd), 0x292929u);
    EXPECT_EQ(Panel(TfrmSettings::cpGridBld), 0x3C3C3Cu);
    // These two values match the generator's result for 0x00FFFF to 0x000080, where state 2 is
    // 0x00DBED and state 8 is the end colour.
    EXPECT_EQ(CellPanels()[1], 0x00DBEDu);
    EXPECT_EQ(CellPanels()[7], 0x000080u);
    EXPECT_EQ(Panel(TfrmSettings::cpFrom), 0x111111u);
    EXPECT_EQ(Panel(TfrmSettings::cpTo), 0x222222u);

    Click("cmdColorSet03");
    const std::array<TColor, 8> Cells3 = {0x0000FF, 0xFF00FF, 0x008000, 0xFF0000,
                                          0x800000, 0x800080, 0x000080, 0x000000};
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0xFFFF00u);
    EXPECT_EQ(CellPanels(), Cells3);

    Click("cmdColorSet01");
    Click("cmdApply");
    EXPECT_EQ(BackColor, 0xFFFFFFu);
    EXPECT_EQ(GridColor, 0xC0C0C0u);
    EXPECT_EQ(GridBoldColor, 0x808080u);
    // CellColors counts from 1, so index 6 is state 6 and index 8 the last state.
    EXPECT_EQ(CellColors[6], 0x808080u);
    EXPECT_EQ(CellColors[8], 0x00FFFFu);
    // The ends of the generator are applied along with the colours, although no cells were
    // generated from them.
    EXPECT_EQ(GenColorsFrom, 0x111111u);
    EXPECT_EQ(GenColorsTo, 0x222222u);
}

TEST_F(SettingsTest, ThePreviewDrawsTheGridTheBoldLinesAndTheSampleCells) {
    Open(TfrmSettings::pgColors);
    Click("cmdColorSet01"); // white, grid 0xC0C0C0, bold 0x808080, state 1 red
    SetDown("chkBoldLines", true);
    // The text goes into the editor directly, because setValue would raise 1 to the minimum of 2
    // and could not take a letter at all.
    auto* Field = Control<QLineEdit>("fldBoldLines");
    struct TCase {
        const char* Text;
        std::vector<int> BoldColumns, BoldRows;
    };
    const TCase Cases[] = {{"5", {1, 6, 11, 16}, {1, 6}}, {"1", {}, {}}, {"x", {}, {}}};
    for (const TCase& Case : Cases) {
        Field->setText(Case.Text);
        for (int I = 0; I <= 18; ++I) {
            const bool Bold =
                std::find(Case.BoldColumns.begin(), Case.BoldColumns.end(), I) != Case.BoldColumns.end();
            // Height 4 lies between the horizontal lines at 0 and 8, so only the vertical line can
            // colour this pixel.
            EXPECT_EQ(PreviewPixel(8 * I, 4), Bold ? 0x808080u : 0xC0C0C0u) << Case.Text << " column " << I;
        }
        for (int J = 0; J <= 10; ++J) {
            const bool Bold = std::find(Case.BoldRows.begin(), Case.BoldRows.end(), J) != Case.BoldRows.end();
            EXPECT_EQ(PreviewPixel(4, 8 * J), Bold ? 0x808080u : 0xC0C0C0u) << Case.Text << " row " << J;
        }
    }
    // Unticking the box removes the bold lines at once.
    Field->setText("5");
    Click("chkBoldLines");
    EXPECT_EQ(PreviewPixel(8, 4), 0xC0C0C0u);
    // Beyond the last full square the background stays; the sample cells fill their squares.
    EXPECT_EQ(PreviewPixel(148, 84), 0xFFFFFFu);
    EXPECT_EQ(PreviewPixel(4, 4), 0xFFFFFFu);
    EXPECT_EQ(PreviewPixel(12, 12), 0x0000FFu);                // state 1 at (1, 1)
    EXPECT_EQ(PreviewPixel(2 * 8 + 4, 4 * 8 + 4), 0x0000FFu);  // and at (2, 4)
    EXPECT_EQ(PreviewPixel(8 * 8 + 4, 7 * 8 + 4), 0x00FFFFu);  // state 8 at (8, 7)
    EXPECT_EQ(PreviewPixel(16 * 8 + 4, 8 * 8 + 4), 0x00FFFFu); // and at (16, 8)
}

TEST_F(SettingsTest, AColourButtonTakesTheChosenColourAndCancelKeepsIt) {
    Open(TfrmSettings::pgColors);
    // Must be called before the button is clicked, because the click waits in the colour dialog.
    // The queued answer runs in that dialog's event loop, sets a colour and then accepts or
    // rejects it.
    auto Answer = [this](bool Accept, QColor Colour) {
        QTimer::singleShot(0, Dialog.get(), [this, Accept, Colour] {
            Dialog->dlgClo->setCurrentColor(Colour);
            if (Accept)
                Dialog->dlgClo->accept();
            else
                Dialog->dlgClo->reject();
        });
    };
    Answer(true, QColor(0x10, 0x20, 0x30));
    Click("cmdCloBack");
    // A TColor keeps red in its lowest byte: red 0x10, green 0x20 and blue 0x30 become 0x302010.
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x302010u);
    EXPECT_EQ(PreviewPixel(4, 4), 0x302010u);

    // The return from the colour dialog is no activation: the choice stays.
    Dialog->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel(TfrmSettings::cpBack), 0x302010u);

    // A panel changed without a repaint shows once a colour dialog was cancelled.
    Dialog->SetPanelColor(TfrmSettings::cpCell01, 0x00AA00);
    // The red is set in the dialog and then rejected, so neither the panel nor the preview may
    // show it.
    Answer(false, QColor(0xFF, 0, 0));
    Click("cmdCloCell01");
    EXPECT_EQ(Panel(TfrmSettings::cpCell01), 0x00AA00u);
    // The middle of square (1, 1), a sample cell of state 1. It shows the green set above, so the
    // preview was redrawn even though the choice was cancelled.
    EXPECT_EQ(PreviewPixel(12, 12), 0x00AA00u);
}

TEST_F(SettingsTest, TheDialogIsModelessAndStaysOnTop) {
    EXPECT_EQ(Dialog->windowTitle(), "Tessra ;-)");
    EXPECT_TRUE(Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    Open();
    EXPECT_FALSE(Dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const char* const Pages[] = {"General settings", "Board", "Colors", "Rules", "Open / save", "Undo"};
    ASSERT_EQ(Dialog->pgeCtl->count(), 6);
    for (int Page = 0; Page < 6; ++Page)
        EXPECT_EQ(Dialog->pgeCtl->tabText(Page), Pages[Page]);
}

// The dialog, and a modal window opened over it, stay above the program's windows and give way
// to other programs' ones: the window manager is asked to keep them above only while the program
// is the active one, and the dialog is neither hidden nor shown again for it.
TEST_F(SettingsTest, TheDialogStaysAboveOtherProgramsOnlyWhileTheProgramIsActive) {
    Open();
    // Its parent is the main window and not the dialog, so it has to be raised because a
    // stay-on-top window is open, not because it is that window's child.
    QDialog Modal(Main.get());
    Modal.setModal(true);
    Modal.show();
    QCoreApplication::processEvents();
    // Asks the native window, whose flag changes with the program's state. The widget's own
    // windowFlags must keep the hint throughout, since changing flags on the widget would hide the
    // window.
    auto Above = [](const QWidget& Window) {
        return Window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    ASSERT_NE(Dialog->windowHandle(), nullptr);
    ASSERT_NE(Modal.windowHandle(), nullptr);
    EXPECT_TRUE(Above(*Dialog));
    EXPECT_TRUE(Above(Modal));
    // The signal is emitted by hand, so the test does not depend on a window system that really
    // switches programs. Inactive comes first, so the second round also proves that the hint
    // returns.
    for (const Qt::ApplicationState State : {Qt::ApplicationInactive, Qt::ApplicationActive}) {
        emit qApp->applicationStateChanged(State);
        EXPECT_EQ(Above(*Dialog), State == Qt::ApplicationActive) << State;
        EXPECT_EQ(Above(Modal), State == Qt::ApplicationActive) << State;
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    Modal.hide();
    // The dialog was the only stay-on-top window opened here; with it closed, showing the same
    // modal window again must not raise it.
    Dialog->close();
    // A modal window without a stay-on-top window open stays in the ordinary layer.
    Modal.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Above(Modal));
}

// The Rules page keeps its edits while the dialog stays open, and reloads once it was closed.
TEST_F(SettingsTest, TheRulesPageReloadsAfterCreationAndAfterClosingOnly) {
    // Set from construction on, so that the first showing loads the page.
    EXPECT_TRUE(Dialog->ReloadRules);
    Open();
    EXPECT_FALSE(Dialog->ReloadRules);
    EXPECT_TRUE(Dialog->ControlsLoaded);
    Main->activateWindow();
    QCoreApplication::processEvents();
    Main->cmdSettingsClick();
    QCoreApplication::processEvents();
    // Coming back from the main window reloads the other controls, as the sound box shows in an
    // earlier test, but must not ask for the rules again, or edits on that page would be lost.
    EXPECT_FALSE(Dialog->ReloadRules);
    Click("cmdApply");
    EXPECT_FALSE(Dialog->ReloadRules);
    Dialog->close();
    // Closing alone asks for the reload; it is carried out at the next showing.
    EXPECT_TRUE(Dialog->ReloadRules);
}

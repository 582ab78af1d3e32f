/*
 * Runs timing loops and small drawing, text and save checks from buttons on a tabbed window, and
 * shows a few live figures of the board. Two tables list the buttons, and the constructor turns
 * each row into a button whose click calls the method named there, with exceptions caught and
 * shown in a message box. Speed tests pass their loop to Timed, which reads the clock before and
 * after it and lets ShowResults fill the four result labels. The tests work on the shared Board
 * and main window, so some of them change the current pattern.
 */
#include "u_Test.h"

#include "MessageBox.h"
#include "MessageLoop.h"
#include "uKVStrings.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainServices.h"
#include "u_Random.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

TfrmTest* frmTest = nullptr;

namespace {
// Keeps the optimiser from dropping a loop whose work nobody reads: the loop is what is timed.
void Keep(const void* Data) {
    // The empty asm emits no instruction, but it takes the address as input and claims to touch
    // memory, so the compiler must really have stored the data by this point.
    asm volatile("" : : "g"(Data) : "memory");
}

// One row of a button table: object name, caption and the member function to call on a click.
struct TTestButton {
    const char* Name;
    const char* Caption;
    void (TfrmTest::*Click)();
};

// The order sets the place in the grid, four buttons to a row.
const TTestButton SpeedButtons[] = {
    {"btnRedraw", "Redraw", &TfrmTest::btnRedrawClick},
    {"btnCleanBoard", "CleanBoard", &TfrmTest::btnCleanBoardClick},
    {"UpdateSttBar", "Update SttBar", &TfrmTest::UpdateSttBarClick},
    {"cmdGetCell", "GetCell", &TfrmTest::cmdGetCellClick},
    {"cmdSetCell", "SetCell", &TfrmTest::cmdSetCellClick},
    {"btnRefreshSttBar", "Refresh SttBar", &TfrmTest::btnRefreshSttBarClick},
    {"cmdCleanExtBlob", "Clean ExtBlob", &TfrmTest::cmdCleanExtBlobClick},
    {"cmdCopyExtBlob", "Copy ExtBlob", &TfrmTest::cmdCopyExtBlobClick},
    {"cmdBlobCanChange", "Blob can change", &TfrmTest::cmdBlobCanChangeClick},
    {"cmdForAllBlobs", "For all blobs", &TfrmTest::cmdForAllBlobsClick},
    {"cmdBuildTransStr", "Build TransStr", &TfrmTest::cmdBuildTransStrClick},
    {"cmdForAllCells", "For all cells", &TfrmTest::cmdForAllCellsClick},
};

const TTestButton MiscButtons[] = {
    {"btnDrawLifeLines", "Draw life lines", &TfrmTest::btnDrawLifeLinesClick},
    {"drwXOR2Rtg", "2 Rectangles", &TfrmTest::drwXOR2RtgClick},
    {"drwXOR1Rtg", "1 Rectangle", &TfrmTest::drwXOR1RtgClick},
    {"cmdRepl", "Repl", &TfrmTest::cmdReplClick},
    {"cmdSaveUserRules", "&Save user rules", &TfrmTest::cmdSaveUserRulesClick},
};

QLabel* NamedLabel(QWidget* Parent, const char* Name, const char* Caption) {
    auto* Label = new QLabel(Caption, Parent);
    Label->setObjectName(Name);
    return Label;
}

// Top, left, bottom, right: rows first, as the figures have always been read.
QString BoxText(const TRect& R) {
    return QString::asprintf("(%d,%d)-(%d,%d)", R.Top, R.Left, R.Bottom, R.Right);
}
} // namespace

TfrmTest::TfrmTest(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmTest");
    setWindowTitle("Test");
    setFixedSize(446, 322);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    TabSheet1 = Page("TabSheet1", "Parameters");
    lblMinMaxUse = NamedLabel(TabSheet1, "lblMinMaxUse", "Min/Max use:");
    lblMinMaxBlob = NamedLabel(TabSheet1, "lblMinMaxBlob", "Min/Max blob:");
    lblChangedCells = NamedLabel(TabSheet1, "lblChangedCells", "Changed cells in last cycle");
    fldRules = new QPlainTextEdit(TabSheet1);
    fldRules->setObjectName("fldRules");
    fldRules->setEnabled(false);
    auto* Parameters = new QVBoxLayout(TabSheet1);
    // The list type is spelled out because the labels and the text field have different pointer
    // types, from which no common one would be deduced.
    for (QWidget* W : std::initializer_list<QWidget*>{lblMinMaxUse, lblMinMaxBlob, lblChangedCells, fldRules})
        Parameters->addWidget(W);

    TabSheet2 = Page("TabSheet2", "Speed tests");
    GroupBox1 = new QGroupBox("Results", TabSheet2);
    GroupBox1->setObjectName("GroupBox1");
    auto* Results = new QVBoxLayout(GroupBox1);
    // ShowResults writes to all four labels without a null test, so every slot must be filled
    // here. The object names count from 1, the array from 0.
    for (size_t I = 0; I < Labels.size(); ++I) {
        Labels[I] = new QLabel(GroupBox1);
        Labels[I]->setObjectName(QString("Label%1").arg(I + 1));
        Results->addWidget(Labels[I]);
    }
    auto* Speed = new QGridLayout(TabSheet2);
    // The results span all four columns of row 0, which is why the buttons below start at row 1.
    Speed->addWidget(GroupBox1, 0, 0, 1, 4);

    TabSheet3 = Page("TabSheet3", "Misc. tests");
    auto* Misc = new QVBoxLayout(TabSheet3);

    auto AddButton = [this](QWidget* Sheet, const TTestButton& Spec) {
        auto* B = new QPushButton(Spec.Caption, Sheet);
        B->setObjectName(Spec.Name);
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // could start a test.
        B->setAutoDefault(false);
        // Errors end up in the error box here, as everywhere else, not in the event loop.
        connect(B, &QPushButton::clicked, this, [this, Click = Spec.Click] {
            try {
                (this->*Click)();
            } catch (const std::exception& Error) {
                ShowMessageBox(Error.what(), "Tessra", TMsgIcon::Error, TMsgButtons::Ok);
            }
        });
        return B;
    };
    int Place = 0;
    for (const TTestButton& Spec : SpeedButtons) {
        // The button with Place 4, SetCell, lands in row 1 + 4 / 4 = 2, column 0.
        Speed->addWidget(AddButton(TabSheet2, Spec), 1 + Place / 4, Place % 4);
        ++Place;
    }
    for (const TTestButton& Spec : MiscButtons)
        Misc->addWidget(AddButton(TabSheet3, Spec));
    Misc->addStretch();
    PageControl1->setCurrentWidget(TabSheet2);

    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "&Ok", this);
    btnOk->setObjectName("btnOk");
    btnOk->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(PageControl1);
    Layout->addWidget(btnOk, 0, Qt::AlignRight);
}

// Needs PageControl1 to exist already. The caller gives the returned sheet its layout.
QWidget* TfrmTest::Page(const char* Name, const char* Caption) {
    auto* Sheet = new QWidget(PageControl1);
    Sheet->setObjectName(Name);
    PageControl1->addTab(Sheet, Caption);
    return Sheet;
}

void TfrmTest::Execute() {
    show();
    // If the form is already open, show does nothing, so raising and activating are what bring it
    // to the front.
    raise();
    activateWindow();
}

// Every activation refreshes the Parameters page; without a window manager the showing stands in.
void TfrmTest::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    FormActivate();
}

void TfrmTest::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    // This event comes both when the window gains and when it loses activation; only the gain
    // refreshes the page.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Takes a snapshot of the board at this moment. A speed test does not call it, so figures that a
// test changes stay old until the next activation.
void TfrmTest::FormActivate() {
    lblMinMaxUse->setText("Min/Max use: " + BoxText(CellBox));
    lblMinMaxBlob->setText("Min/Max blob: " + BoxText(BlockBox));
    lblChangedCells->setText(QString("Changed cells: %1").arg(Board->ChangeCount));
    fldRules->setPlainText(QString::fromStdString(Board->GetRuleString()));
}

void TfrmTest::btnOkClick() {
    close();
}

void TfrmTest::ShowResults(int32_t T1, int32_t T2, int32_t Loops) {
    // 64 bits: a run of a few minutes times 10000 is beyond 32.
    const int64_t D = int64_t{T2} - T1;
    Labels[0]->setText(QString("Time1: %1   Time2: %2").arg(T1).arg(T2));
    Labels[1]->setText(QString("Diff.: %1 / %2 loops").arg(D).arg(Loops));
    // The division is whole-numbered, so the multiplication comes first to keep digits. With D =
    // 250 and 10000 loops, one loop shows 0 ms, 100 loops show 25000 / 10000 = 2 ms and 10000
    // loops show 250 ms. Loops must not be zero.
    Labels[2]->setText(QString("1 loop: %1 ms,  100 loops: %2 ms.").arg(D / Loops).arg(D * 100 / Loops));
    Labels[3]->setText(QString("10000 loops: %1 ms.").arg(D * 10000 / Loops));
}

// Calls Body just once. Loops is used only for the figures, so Body has to repeat its work that
// many times itself, and the two numbers must be changed together. When Body returns false the
// earlier results stay on show; when it throws, they stay too and the button's handler reports the
// error.
void TfrmTest::Timed(int32_t Loops, const std::function<bool()>& Body) {
    const int32_t T1 = TimeOfDayMs();
    const bool Show = Body();
    const int32_t T2 = TimeOfDayMs();
    if (Show) ShowResults(T1, T2, Loops);
}

void TfrmTest::btnRedrawClick() {
    Timed(100, [] {
        for (int N = 0; N < 100; ++N)
            Board->Redraw(rfView | rfCells);
        return true;
    });
}

// The lattice is emptied without a redraw, so the view keeps showing the old cells.
void TfrmTest::btnCleanBoardClick() {
    Timed(1, [] {
        // Both bounds are inclusive. The whole sweep counts as one loop, so the figures are for
        // emptying the full board, not for one cell.
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
                Board->SetCell(X, Y, 0);
        return true;
    });
}

void TfrmTest::UpdateSttBarClick() {
    Timed(10000, [] {
        for (int N = 0; N < 10000; ++N) {
            MainForm().UpdateSttBar(true);
            // This call lies inside the timed loop, so whatever it handles counts towards the
            // result.
            ProcessMessages();
        }
        return true;
    });
}

void TfrmTest::cmdGetCellClick() {
    Timed(100000, [] {
        TCellState Any = 0;
        // The states are combined and handed to Keep after the loop, so that the reads have a use.
        for (int N = 0; N < 100000; ++N)
            Any |= Board->GetCell(1, 1);
        Keep(&Any);
        return true;
    });
}

void TfrmTest::cmdSetCellClick() {
    Timed(100000, [] {
        // The state runs 1, 2, 0, 1 and so on, so each write differs from the one before. Cell
        // (1,1) is not restored: 100000 % 3 leaves it at state 1.
        for (int32_t I = 1; I <= 100000; ++I)
            Board->SetCell(1, 1, static_cast<TCellState>(I % 3));
        return true;
    });
}

void TfrmTest::btnRefreshSttBarClick() {
    Timed(10000, [] {
        for (int32_t I = 1; I <= 10000; ++I) {
            // The percentage is rounded down, so the text stays "0%" up to I = 99 and changes only
            // every 100 rounds. The largest product, 1000000, fits in 32 bits.
            MainForm().SetStatusText(std::to_string(I * 100 / 10000) + "%");
            ProcessMessages();
        }
        return true;
    });
}

void TfrmTest::cmdCleanExtBlobClick() {
    Timed(100000, [] {
        for (int N = 0; N < 100000; ++N) {
            uint8_t Ext[12][12];
            for (auto& Column : Ext)
                for (uint8_t& Cell : Column)
                    Cell = 0;
            // Called in each round; with a single call after the loop, the clearing of an array
            // nobody reads could be dropped.
            Keep(Ext);
        }
        return true;
    });
}

void TfrmTest::cmdCopyExtBlobClick() {
    Timed(100000, [] {
        const uint8_t Source[12][12] = {};
        uint8_t Target[12][12];
        for (int N = 0; N < 100000; ++N) {
            // The source never changes, so without Keep in each round the repeated copies could be
            // merged into one.
            std::memcpy(Target, Source, sizeof Target);
            Keep(Target);
        }
        return true;
    });
}

void TfrmTest::cmdBlobCanChangeClick() {
    Timed(1000, [] {
        // The used block range is widened by one block on each side and cut to the lattice, 0 to
        // LastBlock. With BlockBox.Left at 0 the result is max(0, -1) = 0, so no index falls
        // outside.
        const int32_t Left = std::max(0, BlockBox.Left - 1),
                      Right = std::min(Board->LastBlock, BlockBox.Right + 1);
        const int32_t Top = std::max(0, BlockBox.Top - 1),
                      Bottom = std::min(Board->LastBlock, BlockBox.Bottom + 1);
        int32_t Active = 0;
        for (int N = 0; N < 1000; ++N)
            for (int32_t BI = Left; BI <= Right; ++BI)
                for (int32_t BJ = Top; BJ <= Bottom; ++BJ)
                    Active += Board->BlockIsActive(BI, BJ);
        // Summing the answers and keeping the sum gives the calls a use.
        Keep(&Active);
        return true;
    });
}

void TfrmTest::cmdForAllBlobsClick() {
    Timed(1000, [] {
        int64_t Count = 0;
        for (int N = 0; N < 1000; ++N)
            for (int32_t BI = 0; BI <= Board->LastBlock; ++BI)
                for (int32_t BJ = 0; BJ <= Board->LastBlock; ++BJ) {
                    ++Count;
                    // Keep sits in the innermost loop because the compiler could otherwise replace
                    // the counting by one multiplication. This measures the bare walk over the
                    // blocks, with no access to their contents.
                    Keep(&Count);
                }
        // The count is zero only if LastBlock is negative; then nothing was walked and the old
        // figures stay.
        return Count > 0;
    });
}

void TfrmTest::cmdBuildTransStrClick() {
    Timed(100000, [] {
        // Declared outside the loop, so the text grows throughout: 9 characters times 100000
        // rounds make 900000. The time therefore includes the reallocations on the way.
        std::string Text;
        for (int N = 0; N < 100000; ++N)
            Text += "123412345";
        Keep(Text.data());
        return true;
    });
}

void TfrmTest::cmdForAllCellsClick() {
    Timed(100, [] {
        int64_t Count = 0;
        for (int N = 0; N < 100; ++N)
            for (int32_t BI = 0; BI <= Board->LastBlock; ++BI)
                for (int32_t BJ = 0; BJ <= Board->LastBlock; ++BJ)
                    for (int I = 0; I < 10; ++I)
                        for (int J = 0; J < 10; ++J) {
                            ++Count;
                            Keep(&Count);
                        }
        return Count > 0;
    });
}

void TfrmTest::btnDrawLifeLinesClick() {
    Board->DrawLine({5, 5}, {20, 20}, 1, true, true);
}

// The second frame takes the first one off the screen and draws it again.
void TfrmTest::drwXOR2RtgClick() {
    for (int N = 0; N < 2; ++N)
        Board->ShowSelectionFrame(TRect{-5, -5, 6, 6}, true);
}

void TfrmTest::drwXOR1RtgClick() {
    TRect R;
    // Each edge is drawn on its own, so Left may come out beyond Right, or Top beyond Bottom.
    R.Bottom = Random(40) - 20;
    R.Right = Random(40) - 20;
    R.Top = Random(40) - 20;
    R.Left = Random(40) - 20;
    Board->ShowSelectionFrame(R, true);
}

void TfrmTest::cmdReplClick() {
    auto Show = [](const std::string& Text) {
        // The brackets make line breaks at the very start and end of the text visible.
        ShowMessageBox("[" + Text + "]", "Tessra", TMsgIcon::Information, TMsgButtons::Ok);
    };
    // Has a break at the start, in the middle and at the end, so replacement is tried at each
    // place.
    const std::string Text = "\r\nab\r\ncdef\r\n";
    const std::string Escaped = ReplaceAll("\r\n", "\\n", Text);
    Show(Text);
    Show(Escaped);
    // Turns the two characters backslash and n back into a real break; the third box should look
    // like the first.
    Show(ReplaceAll("\\n", "\r\n", Escaped));
}

void TfrmTest::cmdSaveUserRulesClick() {
    Life->SaveUserRules();
}

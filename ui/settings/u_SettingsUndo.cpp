// The settings dialog's Undo page: the history's switches and limits and the
// events that take snapshots.
#include "u_Settings.h"

#include "u_Icons.h"
#include "u_SettingsControls.h"
#include "u_Undo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsControls;

namespace {
// Describes one switch of the page. Event is also the index under which the finished button is
// kept, so the table can be put in another screen order without touching the loading and applying.
struct TEventButton {
    const char* Name;
    const char* Hint;
    TUndoEvent Event;
    const char* Glyph; // a toolbar glyph; none for the clock
};

// In screen order: the first row, then the timed and the counted snapshots.
const TEventButton EventButtons[] = {
    {"btnUndoEvtRun", "Run continuously", ueRUN, "btnRun"},
    {"btnUndoEvtRun1", "Run once", ueRUN1, "btnOneCycle"},
    {"btnUndoEvtRunN", "Run for n generations", ueRUNN, "btnRunFaster"},
    {"btnUndoEvtEdit", "Edit the pattern", ueEDIT, "btnModeEdit"},
    {"btnUndoEvtMove", "Shift the pattern", ueMOVE, "btnMove"},
    {"btnUndoEvtRandom", "Fill universe randomely", ueRAND, "btnRandom"},
    {"btnUndoEvtSelect", "Edit using the selection", ueSELE, "btnSelectionRectangle"},
    {"btnUndoEvtManual", "Add pattern manually to Undo", ueMANU, "btnUndoAddManually"},
    {"btnUndoEvtRules", "Change the game or rules", ueRULE, "btnSettings"},
    {"btnUndoEvtOpen", "Open a pattern", ueOPEN, "btnOpen"},
    {"btnUndoEvtNew", "Create a new empty pattern", ueNEW, "btnNew"},
    {"btnUndoEvtTimer", "Timed snapping", ueTIME, nullptr},
    {"btnUndoEvtCycles", "Given count of generations", ueCYCL, "btnRedraw"},
};

// The order in which the switches are loaded and applied: CYCL after TIME, so that
// of the two only CYCL ends up down when both are on.
constexpr TUndoEvent SwitchOrder[] = {ueRUN,  ueRUN1, ueRUNN, ueTIME, ueCYCL, ueEDIT, ueSELE,
                                      ueMOVE, ueRAND, ueMANU, ueRULE, ueOPEN, ueNEW};

QIcon Clock() {
    QPixmap Glyph(16, 16);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    Glyph.fill(Qt::transparent);
    QPainter G(&Glyph);
    G.setRenderHint(QPainter::Antialiasing);
    G.setPen(QPen(QColor(40, 40, 40), 1.5));
    G.setBrush(QColor(250, 250, 250));
    // The circle's centre is 1.5 + 13 / 2 = 8 both ways, the point where the two hands start.
    G.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    G.drawLine(QPointF(8, 8), QPointF(8, 4));
    G.drawLine(QPointF(8, 8), QPointF(11, 9));
    return QIcon(Glyph);
}
} // namespace

// Builds the page and returns it without a parent, for the caller to place. Undo is not asked for
// anything here: FillUndoEvents sets the switches and ApplyUndoEvents stores them, so both need
// this method to have run first.
QWidget* TfrmSettings::CreateUndoPage() {
    auto* Page = new QWidget;
    auto* PageBox = Tight(new QVBoxLayout(Page));

    QGroupBox* General = Group("General Undo settings");
    auto* GeneralGrid = Tight(new QGridLayout(General));
    chkUndoOn = Check("chkUndoOn", "Undo enabled");
    chkUndoResetOnNew = Check("chkUndoResetOnNew", "Reset Undo on starting/opening new patterns");
    spnUndo = NumberField("fldUndoSteps", "spnUndo", 0, 32767, 10, fldUndoSteps);
    GeneralGrid->addWidget(chkUndoOn, 0, 0, 1, 3);
    GeneralGrid->addWidget(chkUndoResetOnNew, 1, 0, 1, 3);
    GeneralGrid->addWidget(Label("Max. Undo steps, 0 - unlimited:"), 2, 0);
    GeneralGrid->addWidget(spnUndo, 2, 1);
    // The empty third column takes the spare width and so keeps the number field next to its
    // label.
    GeneralGrid->setColumnStretch(2, 1);

    QGroupBox* Events = Group("Events causing auto snapping to Undo:");
    auto* EventGrid = Tight(new QGridLayout(Events));
    // Counts the buttons of the first row; the lines below use the final count as their span.
    int Column = 0;
    for (const TEventButton& Each : EventButtons) {
        QToolButton* Button = GlyphButton(Each.Name, Each.Glyph ? MakeIcon(Each.Glyph) : Clock(), Each.Hint);
        // Every event in SwitchOrder needs its button stored here, as loading and applying use
        // these pointers unchecked.
        UndoEventButtons[Each.Event] = Button;
        // The timed and the counted switch are left out of the row; each gets a line of its own
        // together with its number field.
        if (Each.Event != ueTIME && Each.Event != ueCYCL) EventGrid->addWidget(Button, 0, Column++);
    }
    spnUndoTime = NumberField("fldUndoTime", "spnUndoTime", 30, 6000, 1, fldUndoTime);
    spnUndoCycles = NumberField("fldUndoCycles", "spnUndoCycles", 5, 10000, 1, fldUndoCycles);
    const struct {
        TUndoEvent Event;
        QSpinBox* Field;
        const char* Unit;
    } Timed[] = {{ueTIME, spnUndoTime, "s"}, {ueCYCL, spnUndoCycles, "cycles"}};
    // Row 0 holds the plain buttons, so the lines start at 1.
    for (int Row = 1; const auto& Each : Timed) {
        auto* Line = new QHBoxLayout;
        Line->addWidget(UndoEventButtons[Each.Event]);
        Line->addWidget(Label("Snap universe every "));
        Line->addWidget(Each.Field);
        Line->addWidget(Label(Each.Unit));
        Line->addStretch();
        // With 13 entries in the table, two of them left out of the first row, Column is 11 and
        // the line spans the whole row.
        EventGrid->addLayout(Line, Row++, 0, 1, Column);
    }
    // The timed and the counted snapshots exclude each other; both may be off.
    QToolButton* Time = UndoEventButtons[ueTIME];
    QToolButton* Cycles = UndoEventButtons[ueCYCL];
    // Acts only on going down. Releasing the other button raises its toggled signal with false,
    // which its handler ignores, so the two do not call each other in a circle. The signal also
    // comes when code sets the button, so loading keeps the rule too.
    connect(Time, &QToolButton::toggled, this, [Cycles](bool Down) {
        if (Down) Cycles->setChecked(false);
    });
    connect(Cycles, &QToolButton::toggled, this, [Time](bool Down) {
        if (Down) Time->setChecked(false);
    });

    PageBox->addWidget(General);
    PageBox->addWidget(Events);
    PageBox->addStretch();
    return Page;
}

// Shows the state held by Undo without changing it. Each setChecked may run the toggled handlers
// above, which is why the order of the loop matters.
void TfrmSettings::FillUndoEvents() {
    for (TUndoEvent Event : SwitchOrder)
        UndoEventButtons[Event]->setChecked(Undo->GetEventEnabled(Event));
}

// Writes every switch back, changed or not. If Undo had both TIME and CYCL on, loading left only
// CYCL down, so applying turns TIME off in Undo as well. The number fields are not stored here.
void TfrmSettings::ApplyUndoEvents() {
    for (TUndoEvent Event : SwitchOrder)
        Undo->SetEventEnabled(Event, UndoEventButtons[Event]->isChecked());
}

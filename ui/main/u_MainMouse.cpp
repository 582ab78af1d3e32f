// The board paint box and what the mouse does on it: the four mouse modes with
// their cursors, the gestures of each mode, the coordinates field, the wheel, and
// the redraw and grid commands.
#include "u_Main.h"

#include "uKVTools.h"
#include "u_Board.h"
#include "u_BoardPaintBox.h"
#include "u_Cursors.h"
#include "u_MainCommands.h"
#include "u_MainGlobals.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

#include <cstdlib>

namespace {
// The check marks are UpdateCursor's: choosing an item does not toggle its own.
template <TCrsMde Mode, void (TfrmMain::*Choose)()> void ChooseMode(TfrmMain& Window) {
    // Qt has toggled the item before the handler runs, so the toggle is undone first. Choosing the
    // current mode again would otherwise uncheck it for good, because UpdateCursor returns early
    // when the cursor stays the same.
    QAction* Item = Window.NamedItem(ModeCommands()[Mode].Name);
    Item->setChecked(!Item->isChecked());
    (Window.*Choose)();
}
// By the modes' numbers.
constexpr TCommandItem Modes[] = {
    {.Name = "cmdModeEdit",
     .Caption = "&Editing mode",
     .Keys = "E",
     .Handler = ChooseMode<EditMode, &TfrmMain::cmdModeEditClick>,
     .Section = 0,
     .Checkable = true},
    {.Name = "cmdModeMark",
     .Caption = "&Marking mode",
     .Keys = "M",
     .Handler = ChooseMode<MarkMode, &TfrmMain::cmdModeMarkClick>,
     .Section = 0,
     .Checkable = true},
    {.Name = "cmdModeZoom",
     .Caption = "&Zoom mode",
     .Keys = "Z",
     .Handler = ChooseMode<ZoomMode, &TfrmMain::cmdModeZoomClick>,
     .Section = 0,
     .Checkable = true},
    {.Name = "cmdModePan",
     .Caption = "&Pan mode",
     .Keys = "P",
     .Handler = ChooseMode<PanMode, &TfrmMain::cmdModePanClick>,
     .Section = 0,
     .Checkable = true},
};
// In the same order as Modes, as UpdateCursor uses one index for both tables.
constexpr const char* ModeButtons[] = {"btnModeEdit", "btnModeMark", "btnModeZoom", "btnModePan"};

constexpr TCommandItem Draw[] = {
    {"cmdRedraw", "&Redraw", "F5", Handle<&TfrmMain::cmdRedrawClick>, 0},
    {.Name = "cmdShowGrid",
     .Caption = "Show &grid",
     .Keys = "Ctrl+G",
     .Handler = Handle<&TfrmMain::cmdShowGridClick>,
     .Section = 1,
     .Checkable = true},
};

// With Shift the rubber band is a square whose side is the longer of its two spans.
void MakeSquare(TPoint Start, int32_t& CX, int32_t& CY) {
    // Changes the end corner in place and leaves the start alone. From (10,10) to (16,7) the spans
    // are 6 and 3, so CY becomes 10 - 6 = 4 and the corner is (16,4).
    const int32_t AX = std::abs(Start.X - CX), AY = std::abs(Start.Y - CY);
    if (AY < AX)
        CY = Start.Y + AX * Sign(CY - Start.Y);
    else
        CX = Start.X + AY * Sign(CX - Start.X);
}

// The wheel zooms wherever the pointer is over the main window: one step of the
// cell-size ladder per notch of the wheel.
class TWheelFilter : public QObject {
  public:
    // Installed on the application, because Qt sends a wheel event to the widget under the pointer
    // and not to the window.
    explicit TWheelFilter(TfrmMain* Main) : QObject(Main), Main(Main) {}

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Wheel) return false;
        auto* Widget = qobject_cast<QWidget*>(Watched);
        // Widgets in other windows, such as dialogs and open popup menus, keep their own
        // scrolling.
        if (!Widget || Widget->window() != Main) return false;
        const int Delta = static_cast<QWheelEvent*>(Event)->angleDelta().y();
        // A purely sideways turn has no vertical part and passes on to the widget.
        if (Delta == 0) return false;
        // Fine-grained wheels send parts of a notch; they add up to one.
        if ((Delta > 0) != (Pending > 0)) Pending = 0;
        // Two parts of 80 make 160: one zoom step, with 40 kept for the next event. A turn the
        // other way first drops what was kept, so -40 after that leaves -40, not 0.
        Pending += Delta;
        for (; Pending >= Notch; Pending -= Notch)
            Main->FormMouseWheel(true);
        for (; Pending <= -Notch; Pending += Notch)
            Main->FormMouseWheel(false);
        // Consumes the event even when no full notch has been reached, so the widget below does
        // not scroll as well.
        return true;
    }

  private:
    // Qt gives the angle in eighths of a degree, and a common wheel turns 15 degrees per notch.
    static constexpr int Notch = 120;
    TfrmMain* Main;
    int Pending = 0;
};
} // namespace

// Runs before the menus and toolbars are built, so it must not call UpdateCursor, which looks up
// their items by name.
void TfrmMain::CreateBoardPaintBox(QWidget* Parent) {
    pbBoard = new TBoardPaintBox(Parent);
    RegisterBoardCursors();
    connect(pbBoard, &TBoardPaintBox::MouseDown, this,
            [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
                Guard([&] { pbBoardMouseDown(B, S, X, Y); });
            });
    connect(pbBoard, &TBoardPaintBox::MouseMove, this,
            [this](Qt::KeyboardModifiers S, int X, int Y) { Guard([&] { pbBoardMouseMove(S, X, Y); }); });
    connect(pbBoard, &TBoardPaintBox::MouseUp, this,
            [this](Qt::MouseButton B, Qt::KeyboardModifiers S, int X, int Y) {
                Guard([&] { pbBoardMouseUp(B, S, X, Y); });
            });
}

std::span<const TCommandItem> ModeCommands() {
    return Modes;
}

std::span<const TCommandItem> DrawCommands() {
    return Draw;
}

void TfrmMain::CreateMouseCommands() {
    qApp->installEventFilter(new TWheelFilter(this));
}

// Null until CreateBoardPaintBox has run.
TCanvas* TfrmMain::BoardCanvas() {
    return pbBoard ? &pbBoard->Canvas() : nullptr;
}

void TfrmMain::SetMode(TCrsMde Mode) {
    CursorMode = Mode;
    UpdateCursor();
}

// Only this mode's command drops the selection; the other three leave it as it is.
void TfrmMain::cmdModeEditClick() {
    SetMode(EditMode);
    Selection->SetActive(false);
    UpdateSttBar(true);
}

void TfrmMain::cmdModeMarkClick() {
    SetMode(MarkMode);
    UpdateSttBar(true);
}

void TfrmMain::cmdModeZoomClick() {
    SetMode(ZoomMode);
    UpdateSttBar(true);
}

void TfrmMain::cmdModePanClick() {
    SetMode(PanMode);
    UpdateSttBar(true);
}

// Each mode has one cursor for a stopped game and one for a running game: zoom mode, number 2,
// gives 5 or 6. Panning has a third, 9, while the left button is held and the game is stopped.
void TfrmMain::UpdateCursor() {
    int32_t Id = 0; // the arrow
    if (CursorMode <= PanMode) {
        if (Running)
            Id = 2 + 2 * CursorMode;
        else if (CursorMode == PanMode)
            Id = LeftButtonDown ? 9 : 7;
        else
            Id = 1 + 2 * CursorMode;
    }
    // The check marks below are refreshed only when the cursor changes. That is enough, because no
    // two modes share a cursor number.
    if (Id == LastCursor) return;
    LastCursor = Id;
    pbBoard->setCursor(BoardCursor(Id));
    // Qt shows a new cursor at once: the pointer need not be nudged.
    for (TCrsMde Mode = EditMode; Mode <= PanMode; ++Mode) {
        NamedItem(Modes[Mode].Name)->setChecked(CursorMode == Mode);
        NamedItem(ModeButtons[Mode])->setChecked(CursorMode == Mode);
    }
}

void TfrmMain::pbBoardMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    // Noted for every button, since the move handler acts only while this is 0: pressing another
    // button during a left drag suspends the drag.
    LastButton = Button == Qt::LeftButton ? 0 : Button == Qt::RightButton ? 1 : 2;
    if (Button != Qt::LeftButton) return;
    int32_t CX, CY;
    Board->PixelToCell(X, Y, CX, CY);
    // A press beside the board starts no gesture, as it has no cell to start from;
    // only panning may start there, or a view dragged off the board could not come back.
    if (Board->InBoard(CX, CY) || CursorMode == PanMode) {
        LeftButtonDown = true;
        StartCell = LastCell = {CX, CY};
        StartPixel = {X, Y};
        // Panning measures from this origin and StartPixel through the whole drag.
        StartView = {Board->ViewLeft, Board->ViewTop};
    }
    // LeftButtonDown is tested first because StartCell is out of date when the press began no
    // gesture.
    if (LeftButtonDown && Selection->IsPointIn(StartCell)) {
        DragSelection = true;
        FirstDragMove = true;
        // The corner before any movement, which the first move needs if Ctrl asks for DropAt.
        DragOrigin = {Selection->Rect.Left, Selection->Rect.Top};
    } else {
        Selection->SetActive(false);
    }
    UpdateCursor();
}

void TfrmMain::pbBoardMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
    int32_t CX, CY;
    Board->PixelToCell(X, Y, CX, CY);
    // Runs with or without a button held. The row comes before the column: a cell holding 1 at CX
    // 3, CY 5 reads "1 (5,3)".
    sttFldCoords->setText(Board->InBoard(CX, CY)
                              ? QString("%1 (%2,%3)").arg(Board->GetCell(CX, CY)).arg(CY).arg(CX)
                              : QString("-"));
    if (!LeftButtonDown || LastButton != 0) return;
    const TPoint Cell{CX, CY};
    switch (CursorMode) {
    case EditMode:
        if (Cell != LastCell) {
            // The snapshot precedes the drawing, so it holds the cells as they were. The line
            // starts at the last cell because a fast pointer skips cells between two events; Shift
            // draws with 0 instead of 1.
            Undo->Snapshot(ueEDIT);
            Board->DrawLine(LastCell, Cell, Shift & Qt::ShiftModifier ? 0 : 1, true, true);
        }
        break;
    case MarkMode:
        // Changes CX and CY, and so the LastCell stored at the end. A dragged selection therefore
        // stops while the pointer is off the board and does not jump when it comes back.
        Board->ClampToBoard(CX, CY);
        if (DragSelection) {
            if (FirstDragMove) {
                // Ctrl counts only on the first move of a drag; pressing it later changes nothing.
                if (Shift & Qt::ControlModifier) Selection->DropAt(DragOrigin);
                FirstDragMove = false;
            }
            Selection->MoveBy(CX - LastCell.X, CY - LastCell.Y);
        } else {
            if (Shift & Qt::ShiftModifier) MakeSquare(StartCell, CX, CY);
            // Only shows the frame; the selection itself is set when the button is released.
            Board->ShowSelectionFrame({StartCell.X, StartCell.Y, CX, CY}, true);
        }
        break;
    case PanMode:
        if (Cell != LastCell) {
            // Measured from the press, not from the last move, so the fractions lost in the
            // division do not add up. With cells of 5 pixels, a drag 15 to the right from origin
            // 20 gives -15 / 5 + 20 = 17.
            const int32_t C = Board->CellSize;
            Board->SetViewOrigin(
                {(StartPixel.X - X) / C + StartView.X, (StartPixel.Y - Y) / C + StartView.Y});
            Board->Redraw(rfAll);
        }
        break;
    default:
        break;
    }
    LastCell = {CX, CY};
    UpdateSttBar(true);
}

void TfrmMain::pbBoardMouseUp(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (LeftButtonDown) {
        LeftButtonDown = false;
        int32_t CX, CY;
        Board->PixelToCell(X, Y, CX, CY);
        const bool OnStart = TPoint{CX, CY} == StartCell;
        switch (CursorMode) {
        case EditMode:
            if (OnStart && (std::abs(StartPixel.X - X) <= 2 || std::abs(StartPixel.Y - Y) <= 2)) {
                // A press and release within one cell never reaches DrawLine in the move handler,
                // so a single cell is changed here.
                Undo->Snapshot(ueEDIT);
                Board->CycleCell(CX, CY);
                Board->DrawCell(CX, CY, Board->GetCell(CX, CY), true);
            }
            break;
        case MarkMode:
            // The move handler has already carried the selection along, so nothing is left to do.
            if (DragSelection) break;
            // One pixel of movement is enough to select, so a single cell can be marked; a plain
            // click removes the selection instead.
            if (X != StartPixel.X || Y != StartPixel.Y) {
                if (Shift & Qt::ShiftModifier) MakeSquare(StartCell, CX, CY);
                Selection->SetRect({StartCell.X, StartCell.Y, CX, CY});
                Selection->Lift();
            } else {
                Selection->SetActive(false);
            }
            break;
        case ZoomMode:
            // Sliding off the cell before the release cancels the zoom. Shift reverses the
            // direction flag.
            if (OnStart) Board->ZoomAtCell(CX, CY, !(Shift & Qt::ShiftModifier), true);
            break;
        default:
            break;
        }
        UpdateSttBar(true);
    }
    // Cleared only after the switch, which still reads it. UpdateCursor comes last so that panning
    // drops its held-button cursor, 9, and returns to 7.
    DragSelection = false;
    UpdateCursor();
}

void TfrmMain::FormMouseWheel(bool Up) {
    if (Up)
        Board->ZoomIn(true);
    else
        Board->ZoomOut(true);
}

void TfrmMain::cmdRedrawClick() {
    Board->Redraw(rfAll);
}

void TfrmMain::cmdShowGridClick() {
    // Flips the board's own flag and does not read the item's check mark.
    Board->ShowGrid = !Board->ShowGrid;
    Board->Redraw(rfView | rfCells);
}

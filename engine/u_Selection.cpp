#include "u_Selection.h"

#include "Canvas.h"
#include "u_Board.h"
#include "u_MainServices.h"
#include "u_Random.h"
#include "u_Undo.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

std::vector<TCellRec> FloatingCells;
bool XorCellsShown = false;
TColor XorCellsColor = 0;
TPoint XorCellsOrigin;
TSelection* Selection = nullptr;

namespace {

constexpr TColor XorColour = 0x00FF00FF; // red 255, green 0, blue 255

// Which offsets hold a floating cell, and in which state, so that look-ups need not
// search the list. Offsets may lie anywhere in the 16-bit range, so the index keeps
// tiles of 64 x 64 only where cells stand; scans look up neighbouring offsets, so the
// last tile used is remembered.
class TOffsetIndex {
  public:
    // The state of the cell at (X, Y) plus 1; 0 when no cell stands there.
    uint16_t Find(int16_t X, int16_t Y) const {
        const uint32_t Key = KeyOf(X, Y);
        if (Key != LastKey) {
            const auto It = Tiles.find(Key);
            LastTile = It != Tiles.end() ? It->second.get() : nullptr;
            LastKey = Key;
        }
        return LastTile ? LastTile->Slots[SlotOf(X, Y)] : 0;
    }
    // False, and nothing changes, when the offset is taken.
    bool Insert(int16_t X, int16_t Y, TCellState State) {
        const uint32_t Key = KeyOf(X, Y);
        if (Key != LastKey || !LastTile) {
            std::unique_ptr<TTile>& Owner = Tiles[Key];
            if (!Owner) Owner = std::make_unique<TTile>();
            LastTile = Owner.get();
            LastKey = Key;
        }
        uint16_t& Slot = LastTile->Slots[SlotOf(X, Y)];
        if (Slot != 0) return false;
        Slot = static_cast<uint16_t>(State + 1);
        return true;
    }
    void Clear() {
        Tiles.clear();
        LastKey = NoKey;
        LastTile = nullptr;
    }

  private:
    static constexpr int Bits = 6;
    static constexpr int Side = 1 << Bits;
    static constexpr uint32_t NoKey = std::numeric_limits<uint32_t>::max();
    struct TTile {
        std::array<uint16_t, Side * Side> Slots{};
    };
    std::unordered_map<uint32_t, std::unique_ptr<TTile>> Tiles;
    mutable uint32_t LastKey = NoKey;
    mutable TTile* LastTile = nullptr;

    // Tile numbers run from -512 to 511 on each axis; shifted, they make a key below 2^20.
    static uint32_t KeyOf(int16_t X, int16_t Y) {
        return static_cast<uint32_t>(((X >> Bits) + 512) << 10 | ((Y >> Bits) + 512));
    }
    static int SlotOf(int16_t X, int16_t Y) { return (X & (Side - 1)) * Side + (Y & (Side - 1)); }
};

TOffsetIndex CellIndex;

void SetPenAndBrush(TCanvas& Canvas, TColor Colour) {
    Canvas.SetPenColor(Colour);
    Canvas.SetBrushColor(Colour);
}

bool FitsOffset(TPoint P) {
    return P.X >= std::numeric_limits<int16_t>::min() && P.X <= std::numeric_limits<int16_t>::max() &&
           P.Y >= std::numeric_limits<int16_t>::min() && P.Y <= std::numeric_limits<int16_t>::max();
}

// Paints every floating cell with the canvas's present pen and brush, from Origin.
void PaintCells(TPoint Origin) {
    for (const TCellRec& C : FloatingCells)
        Board->DrawCell(Origin.X + C.x, Origin.Y + C.y, C.State, false);
}

// The nearest integer to Sum / 2, an exact half going to the even neighbour.
int32_t HalfToEven(int32_t Sum) {
    int32_t Half = Sum >= 0 ? Sum / 2 : -((1 - Sum) / 2); // rounded down
    if ((Sum & 1) && (Half & 1)) ++Half;
    return Half;
}

} // namespace

TSelection::TSelection() {
    EmptyCells();
    XorCellsShown = false;
    XorCellsColor = 0;
    XorCellsOrigin = {};
}

bool TSelection::AppendCell(int16_t X, int16_t Y, TCellState State) {
    if (!CellIndex.Insert(X, Y, State)) return false;
    FloatingCells.push_back({X, Y, State});
    CellCount = static_cast<int32_t>(FloatingCells.size());
    return true;
}

void TSelection::EmptyCells() {
    FloatingCells.clear();
    CellIndex.Clear();
    CellCount = 0;
}

// After the offsets were changed in place; the cells stay distinct, since mirrors and
// turns map distinct offsets to distinct offsets.
void TSelection::ReindexCells() {
    CellIndex.Clear();
    for (const TCellRec& C : FloatingCells)
        CellIndex.Insert(C.x, C.y, C.State);
}

void TSelection::ShowCells(bool Show) {
    TCanvas* Canvas = MainForm().BoardCanvas();
    if (Canvas) Canvas->SetPenMode(TPenMode::Xor);
    if (XorCellsShown) {
        if (Canvas) {
            SetPenAndBrush(*Canvas, XorCellsColor);
            PaintCells(XorCellsOrigin);
        }
        XorCellsShown = false;
    }
    if (Show) {
        XorCellsOrigin = {Rect.Left, Rect.Top};
        if (Canvas) {
            SetPenAndBrush(*Canvas, XorColour);
            PaintCells(XorCellsOrigin);
        }
        XorCellsShown = true;
        XorCellsColor = XorColour;
    }
    if (Canvas) Canvas->SetPenMode(TPenMode::Copy);
}

void TSelection::ShowCellsOver(const TCellRec* Painted, int32_t Count) {
    TCanvas* Canvas = MainForm().BoardCanvas();
    if (!XorCellsShown || FloatingCells.empty() || !Canvas) return;
    Canvas->SetPenMode(TPenMode::Xor);
    SetPenAndBrush(*Canvas, XorCellsColor);
    // A painted cell covers the pixels of its own place only, as a floating cell does.
    for (int32_t K = 0; K < Count; ++K) {
        const TCellRec& C = Painted[K];
        if (IsCellIn({C.x - XorCellsOrigin.X, C.y - XorCellsOrigin.Y}))
            Board->DrawCell(C.x, C.y, C.State, false);
    }
    Canvas->SetPenMode(TPenMode::Copy);
}

void TSelection::SetRect(const TRect& R) {
    Rect.Left = std::max(std::min(R.Left, R.Right), Board->MinCoord);
    Rect.Right = std::min(std::max(R.Left, R.Right), Board->MaxCoord);
    Rect.Top = std::max(std::min(R.Top, R.Bottom), Board->MinCoord);
    Rect.Bottom = std::min(std::max(R.Top, R.Bottom), Board->MaxCoord);
    SetActive(true);
}

void TSelection::SetActive(bool Value) {
    Active = Value;
    if (Value) {
        ShowFrame();
    } else {
        Drop();
        HideFrame();
    }
    MainForm().UpdateSelectionCommands();
}

void TSelection::ShowFrame() {
    if (Active) Board->ShowSelectionFrame(Rect, true);
}

void TSelection::HideFrame() {
    Board->ShowSelectionFrame(TRect{}, false);
}

void TSelection::Lift() {
    // The snapshot holds the lattice with the cells still in place.
    if (Undo) Undo->Snapshot(ueSELE);
    ShowCells(false);
    EmptyCells();
    if (Active) {
        // The 3-pixel frame reaches into the cells along its edges; painting them over the
        // XOR frame would leave its traces behind once it is erased.
        HideFrame();
        TCanvas* Canvas = MainForm().BoardCanvas();
        if (Canvas) SetPenAndBrush(*Canvas, BackColor);
        for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
            for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y) {
                const TCellState S = Board->GetCell(X, Y);
                if (S == 0) continue;
                Board->SetCell(X, Y, 0);
                if (Canvas) Board->DrawCell(X, Y, S, false);
                AppendCell(static_cast<int16_t>(X - Rect.Left), static_cast<int16_t>(Y - Rect.Top), S);
            }
        ShowFrame();
    }
    ShowCells(true);
}

void TSelection::Drop() {
    DropAt({Rect.Left, Rect.Top});
    ClearCells();
}

void TSelection::DropAt(TPoint P) {
    if (CellCount <= 0) return;
    if (Undo) Undo->Snapshot(ueSELE);
    ShowCells(false);
    HideFrame(); // as in Lift: cells are painted where the frame may stand
    const bool Draw = MainForm().BoardCanvas() != nullptr;
    for (const TCellRec& C : FloatingCells) {
        Board->SetCell(P.X + C.x, P.Y + C.y, C.State);
        if (Draw) Board->DrawCell(P.X + C.x, P.Y + C.y, C.State, true);
    }
    ShowFrame();
    ShowCells(true);
}

void TSelection::MoveBy(int32_t DX, int32_t DY) {
    if (DX == 0 && DY == 0) return;
    ShowCells(false);
    HideFrame();
    Rect.Left += DX;
    Rect.Right += DX;
    Rect.Top += DY;
    Rect.Bottom += DY;
    ShowFrame();
    ShowCells(true);
}

void TSelection::MoveTo(TPoint P, bool Redraw) {
    if (P.X == Rect.Left && P.Y == Rect.Top) return;
    if (Redraw) {
        ShowCells(false);
        HideFrame();
    }
    Rect.Right += P.X - Rect.Left;
    Rect.Bottom += P.Y - Rect.Top;
    Rect.Left = P.X;
    Rect.Top = P.Y;
    if (Redraw) {
        ShowFrame();
        ShowCells(true);
    }
}

void TSelection::AddCell(int16_t X, int16_t Y, TCellState State) {
    AppendCell(static_cast<int16_t>(X - Rect.Left), static_cast<int16_t>(Y - Rect.Top), State);
}

bool TSelection::IsPointIn(TPoint P) const {
    return Active && P.X >= Rect.Left && P.X <= Rect.Right && P.Y >= Rect.Top && P.Y <= Rect.Bottom;
}

bool TSelection::IsCellIn(TPoint Offset) const {
    return FitsOffset(Offset) &&
           CellIndex.Find(static_cast<int16_t>(Offset.X), static_cast<int16_t>(Offset.Y)) != 0;
}

TCellState TSelection::GetCellVal(TPoint Offset) const {
    if (!FitsOffset(Offset)) return 0;
    const uint16_t Slot = CellIndex.Find(static_cast<int16_t>(Offset.X), static_cast<int16_t>(Offset.Y));
    return Slot == 0 ? 0 : static_cast<TCellState>(Slot - 1);
}

TRect TSelection::CellsRect() const {
    // An empty set gives the rectangle's width and height with Right and Bottom 0, so Left > Right.
    if (FloatingCells.empty()) return {Rect.Right - Rect.Left + 1, Rect.Bottom - Rect.Top + 1, 0, 0};
    // Otherwise the cells alone decide, also where they lie outside the rectangle.
    TRect B{FloatingCells[0].x, FloatingCells[0].y, FloatingCells[0].x, FloatingCells[0].y};
    for (const TCellRec& C : FloatingCells) {
        B.Left = std::min<int32_t>(B.Left, C.x);
        B.Top = std::min<int32_t>(B.Top, C.y);
        B.Right = std::max<int32_t>(B.Right, C.x);
        B.Bottom = std::max<int32_t>(B.Bottom, C.y);
    }
    return B;
}

void TSelection::ClearCells() {
    ShowCells(false);
    EmptyCells();
}

void TSelection::SetFloating(const TRect& R, const std::vector<TCellRec>& Cells) {
    ShowCells(false);
    EmptyCells();
    Rect = R;
    for (const TCellRec& C : Cells)
        AppendCell(C.x, C.y, C.State);
    SetActive(true);
    ShowCells(true);
}

void TSelection::Fill() {
    ShowCells(false);
    EmptyCells();
    for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
        for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y)
            AppendCell(static_cast<int16_t>(X - Rect.Left), static_cast<int16_t>(Y - Rect.Top), 1);
    ShowCells(true);
}

void TSelection::RandomFill(int32_t Percent) {
    ShowCells(false);
    EmptyCells();
    // One number is drawn for every cell of the rectangle, whatever Percent is.
    for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
        for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y)
            if (Random(100) < Percent) AddCell(static_cast<int16_t>(X), static_cast<int16_t>(Y), 1);
    ShowCells(true);
}

void TSelection::AddBorder() {
    ShowCells(false);
    for (int32_t X = Rect.Left; X <= Rect.Right; ++X) {
        AddCell(static_cast<int16_t>(X), static_cast<int16_t>(Rect.Top), 1);
        AddCell(static_cast<int16_t>(X), static_cast<int16_t>(Rect.Bottom), 1);
    }
    for (int32_t Y = Rect.Top + 1; Y <= Rect.Bottom - 1; ++Y) {
        AddCell(static_cast<int16_t>(Rect.Left), static_cast<int16_t>(Y), 1);
        AddCell(static_cast<int16_t>(Rect.Right), static_cast<int16_t>(Y), 1);
    }
    ShowCells(true);
}

// The cells' own extent stays where it is; the rectangle does not change.
void TSelection::Mirror(bool Horizontal) {
    ShowCells(false);
    const TRect B = CellsRect();
    const int32_t Sum = Horizontal ? B.Left + B.Right : B.Top + B.Bottom;
    for (TCellRec& C : FloatingCells) {
        int16_t& V = Horizontal ? C.x : C.y;
        V = static_cast<int16_t>(Sum - V);
    }
    ReindexCells();
    ShowCells(true);
}

void TSelection::MirrorH() {
    Mirror(true);
}

void TSelection::MirrorV() {
    Mirror(false);
}

TPoint TSelection::RotatePoint(TPoint Centre, int32_t X, int32_t Y, uint8_t Direction) const {
    // The board's y grows downward, so +90 degrees turns anticlockwise on the screen.
    if (Direction == 0) return {Centre.X + (Y - Centre.Y), Centre.Y - (X - Centre.X)};
    return {Centre.X - (Y - Centre.Y), Centre.Y + (X - Centre.X)};
}

void TSelection::Rotate(uint8_t Direction) {
    // Only an empty set or a single cell has nothing to turn.
    if (CellCount < 2) return;
    const TRect B = CellsRect();
    const TPoint Centre{HalfToEven(B.Left + B.Right), HalfToEven(B.Top + B.Bottom)};
    ShowCells(false);
    HideFrame();
    // The rectangle turns with the cells, so the cells it held stay inside it; the
    // offsets are then taken from its new top-left, which leaves every cell where it is.
    // A rectangle that lies wholly off the board has nothing to turn.
    const bool TurnRect = Rect.Left <= Rect.Right && Rect.Top <= Rect.Bottom;
    const TPoint A = RotatePoint(Centre, 0, 0, Direction);
    const TPoint D = RotatePoint(Centre, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, Direction);
    const TPoint Shift = TurnRect ? TPoint{std::min(A.X, D.X), std::min(A.Y, D.Y)} : TPoint{};
    for (TCellRec& C : FloatingCells) {
        const TPoint P = RotatePoint(Centre, C.x, C.y, Direction);
        C.x = static_cast<int16_t>(P.X - Shift.X);
        C.y = static_cast<int16_t>(P.Y - Shift.Y);
    }
    if (TurnRect) {
        const TPoint TopLeft{Rect.Left + Shift.X, Rect.Top + Shift.Y};
        Rect = {TopLeft.X, TopLeft.Y, TopLeft.X + std::abs(D.X - A.X), TopLeft.Y + std::abs(D.Y - A.Y)};
    }
    ReindexCells();
    ShowFrame();
    ShowCells(true);
}

void TSelection::Invert() {
    ShowCells(false);
    std::vector<TCellRec> Noted;
    const int32_t Width = Rect.Right - Rect.Left + 1, Height = Rect.Bottom - Rect.Top + 1;
    for (int32_t I = 0; I < Width; ++I)
        for (int32_t J = 0; J < Height; ++J)
            if (CellIndex.Find(static_cast<int16_t>(I), static_cast<int16_t>(J)) == 0)
                Noted.push_back({static_cast<int16_t>(I), static_cast<int16_t>(J), 1});
    // Cells outside the rectangle are dropped from the set with the rest.
    EmptyCells();
    for (const TCellRec& C : Noted)
        AppendCell(C.x, C.y, 1);
    ShowCells(true);
}

// The commands that change the view: zoom, best fit, the cell sizes and shapes,
// panning by steps and centring; and the move commands, which stay disabled.
#include "u_Main.h"

#include "u_Board.h"
#include "u_ButtonPopup.h"
#include "u_MainCommands.h"
#include "u_Move.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {
struct TShapeItem {
    const char* Name;
    TCellShape Shape;
};
constexpr TShapeItem ShapeItems[] = {
    {"cmdShpBigSqr", 1}, {"cmdShpSmlSqr", 2}, {"cmdShpBigCir", 3}, {"cmdShpBigRtg", 4}};

// A pan in the direction of Key by Step: 10 a tenth of the view, 2 half of it, 1 one cell.
template <uint16_t Key, int32_t Step> void Pan(TfrmMain& Window) {
    Window.cmdPanClick(Key, Step);
}
constexpr TCommandItem PanItems[] = {
    {"cmdPanLeft1_10", "Pan Left by 1/10 of the screen", "Left", Pan<vkLeft, 10>, 0},
    {"cmdPanRight1_10", "Pan Right by 1/10 of the screen", "Right", Pan<vkRight, 10>, 0},
    {"cmdPanUp1_10", "Pan Up by 1/10 of the screen", "Up", Pan<vkUp, 10>, 0},
    {"cmdPanDown1_10", "Pan Down by 1/10 of the screen", "Down", Pan<vkDown, 10>, 0},
    {"cmdPanLeft1", "Pan Left by 1 cell", "Shift+Left", Pan<vkLeft, 1>, 1},
    {"cmdPanRight1", "Pan Right by 1 cell", "Shift+Right", Pan<vkRight, 1>, 1},
    {"cmdPanUp1", "Pan Up by 1 cell", "Shift+Up", Pan<vkUp, 1>, 1},
    {"cmdPanDown1", "Pan Down by 1 cell", "Shift+Down", Pan<vkDown, 1>, 1},
    {"cmdPanLeft1_2", "Pan Left by 1/2 of the screen", "Ctrl+Left", Pan<vkLeft, 2>, 2},
    {"cmdPanRight1_2", "Pan Right by 1/2 of the screen", "Ctrl+Right", Pan<vkRight, 2>, 2},
    {"cmdPanUp1_2", "Pan Up by 1/2 of the screen", "Ctrl+Up", Pan<vkUp, 2>, 2},
    {"cmdPanDown1_2", "Pan Down by 1/2 of the screen", "Ctrl+Down", Pan<vkDown, 2>, 2},
};

constexpr TCommandItem Zoom[] = {
    {"cmdZoomIn", "Zoom &in", "", Handle<&TfrmMain::cmdZoomInClick>, 0},
    {"cmdZoomOut", "Zoom &out", "", Handle<&TfrmMain::cmdZoomOutClick>, 0},
    {"cmdZoomBestFit", "Best &fit", "F", Handle<&TfrmMain::cmdZoomBestFitClick>, 1, "Bestfit1", true},
};
constexpr TCommandItem Centre[] = {
    {"cmdPanCenter00", "Center around (0,0)", "O", Handle<&TfrmMain::cmdPanCenter00Click>, 0},
    {"cmdPanCenterShape", "Center pattern", "C", Handle<&TfrmMain::cmdPanCenterShapeClick>, 0},
};

// Moving the pattern's cells is not offered: the items keep their commands but stay disabled.
template <int32_t DX, int32_t DY> void Move(TfrmMain& Window) {
    Window.cmdMovePatternClick(DX, DY);
}
constexpr TEnableGroup Never = TEnableGroup::Never;
constexpr TCommandItem MoveItems[] = {
    {"cmdMoveTo00", "Move pattern to (0,0)", "Shift+Ctrl+0", Handle<&TfrmMain::cmdMoveTo00Click>, 0, nullptr,
     false, Never},
    {"cmdMoveUp", "Move pattern U&p", "", Move<0, -1>, 1, nullptr, false, Never},
    {"cmdMoveDown", "Move pattern &Down", "", Move<0, 1>, 1, nullptr, false, Never},
    {"cmdMoveLeft", "Move pattern &Left", "", Move<-1, 0>, 1, nullptr, false, Never},
    {"cmdMoveRight", "Move pattern &Right", "", Move<1, 0>, 1, nullptr, false, Never},
};
} // namespace

std::span<const TCommandItem> ZoomCommands() {
    return Zoom;
}

std::span<const TCommandItem> PanCommands() {
    return PanItems;
}

std::span<const TCommandItem> CentreCommands() {
    return Centre;
}

std::span<const TCommandItem> MoveCommands() {
    return MoveItems;
}

void TfrmMain::CreateViewCommands() {
    for (int32_t Size : CellSizeLadder)
        Command(QString("cmdCellSize%1").arg(Size, 2, 10, QChar('0')).toLatin1().constData(),
                [this, Size] { cmdCellSizeClick(Size); });
    for (const TShapeItem& Item : ShapeItems)
        Command(Item.Name, [this, Shape = Item.Shape] { cmdShapeClick(Shape); });
    // The move dialog is not offered: its item keeps its command but stays disabled.
    Connect(NamedItem("cmdMoveDlg"), [this] { cmdMoveDlgClick(); });

    auto* Bigger = findChild<QToolButton*>("btnCellBigger");
    PopUpOnRightPress(
        NamedMenu("popCellSize"), Bigger,
        {Bigger, findChild<QToolButton*>("btnCellSmaller"), findChild<QToolButton*>("btnCellSizeSelect")});
}

void TfrmMain::cmdZoomInClick() {
    Board->ZoomIn(true);
}

void TfrmMain::cmdZoomOutClick() {
    Board->ZoomOut(true);
}

void TfrmMain::cmdZoomBestFitClick() {
    Board->FitPattern(true);
}

// The board is drawn again even at the size it already has.
void TfrmMain::cmdCellSizeClick(int32_t Size) {
    Board->SetCellSize(Size);
    Board->Redraw(rfAll);
    // Choosing the checked item would take its check away; the board's size decides.
    CellSizeChanged(Board->CellSize);
}

void TfrmMain::cmdShapeClick(TCellShape Shape) {
    Board->SetCellShape(Shape, true);
    CellShapeChanged(Board->GetCellShape());
}

void TfrmMain::cmdCellShapeClick() {
    Board->NextCellShape();
}

void TfrmMain::cmdPanClick(uint16_t Key, int32_t Step) {
    Board->Pan(Key, Step);
}

void TfrmMain::cmdPanCenter00Click() {
    Board->CenterViewOn(0, 0, true);
}

void TfrmMain::cmdPanCenterShapeClick() {
    Board->CenterPattern(true);
}

void TfrmMain::cmdMoveDlgClick() {
    if (frmMove) frmMove->show();
}

void TfrmMain::cmdMoveTo00Click() {
    Board->MoveToOrigin();
}

void TfrmMain::cmdMovePatternClick(int32_t DX, int32_t DY) {
    Board->MovePattern(DX, DY, true);
}

// The commands that change the view: zoom, best fit, the cell sizes and shapes,
// panning by steps and centring; and the move commands, which stay disabled.
#include "u_Main.h"

#include "u_Board.h"
#include "u_ButtonPopup.h"
#include "u_Move.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <string>

namespace {
struct TShapeItem {
    const char* Name;
    TCellShape Shape;
};
constexpr TShapeItem ShapeItems[] = {
    {"cmdShpBigSqr", 1}, {"cmdShpSmlSqr", 2}, {"cmdShpBigCir", 3}, {"cmdShpBigRtg", 4}};

struct TPanWay {
    const char* Name;
    uint16_t Key;
};
constexpr TPanWay PanWays[] = {{"Left", vkLeft}, {"Right", vkRight}, {"Up", vkUp}, {"Down", vkDown}};

struct TPanStep {
    const char* Suffix;
    int32_t Step;
};
constexpr TPanStep PanSteps[] = {{"1_10", 10}, {"1", 1}, {"1_2", 2}};

struct TMoveItem {
    const char* Name;
    int32_t DX, DY;
};
constexpr TMoveItem MoveItems[] = {
    {"cmdMoveUp", 0, -1}, {"cmdMoveDown", 0, 1}, {"cmdMoveLeft", -1, 0}, {"cmdMoveRight", 1, 0}};
} // namespace

void TfrmMain::CreateViewCommands() {
    Command("cmdZoomIn", [this] { cmdZoomInClick(); });
    Command("cmdZoomOut", [this] { cmdZoomOutClick(); });
    for (const char* Name : {"cmdZoomBestFit", "Bestfit1"})
        Command(Name, [this] { cmdZoomBestFitClick(); });
    for (int32_t Size : CellSizeLadder)
        Command(QString("cmdCellSize%1").arg(Size, 2, 10, QChar('0')).toLatin1().constData(),
                [this, Size] { cmdCellSizeClick(Size); });
    for (const TShapeItem& Item : ShapeItems)
        Command(Item.Name, [this, Shape = Item.Shape] { cmdShapeClick(Shape); });
    Command("cmdCellShape", [this] { cmdCellShapeClick(); });
    for (const TPanStep& Step : PanSteps)
        for (const TPanWay& Way : PanWays)
            Command(("cmdPan" + std::string(Way.Name) + Step.Suffix).c_str(),
                    [this, Key = Way.Key, N = Step.Step] { cmdPanClick(Key, N); });
    Command("cmdPanCenter00", [this] { cmdPanCenter00Click(); });
    Command("cmdPanCenterShape", [this] { cmdPanCenterShapeClick(); });
    EnableCommands({"btnCellBigger", "btnCellSmaller", "btnZoomBestFit", "btnCmbCellShape"}, true);

    // Moving the pattern's cells is not offered: the move items keep their commands but stay disabled.
    Connect(findChild<QAction*>("cmdMoveDlg"), [this] { cmdMoveDlgClick(); });
    Connect(findChild<QAction*>("cmdMoveTo00"), [this] { cmdMoveTo00Click(); });
    for (const TMoveItem& Item : MoveItems)
        Connect(findChild<QAction*>(Item.Name),
                [this, DX = Item.DX, DY = Item.DY] { cmdMovePatternClick(DX, DY); });

    auto* Bigger = findChild<QToolButton*>("btnCellBigger");
    PopUpOnRightPress(
        findChild<QMenu*>("popCellSize"), Bigger,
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

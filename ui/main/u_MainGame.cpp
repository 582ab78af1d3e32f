// The game commands, the rule field's popup of catalogue rules, the double clicks
// on the status bar's fields, the count of colours, the random colouring and wrap,
// and the check marks that their menus show when they open.
#include "u_Main.h"

#include "ByteText.h"
#include "uKVTools.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainCommands.h"
#include "u_MainMenuTables.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <functional>

namespace {
// Hands the presses and the left double clicks on a status field to the window.
class TFieldMouse : public QObject {
  public:
    using TPress = std::function<void(Qt::MouseButton, QPoint)>;
    TFieldMouse(QObject* Parent, TPress Press, std::function<void()> DblClick)
        : QObject(Parent), Press(std::move(Press)), DblClick(std::move(DblClick)) {}

  protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress && Press) {
            const auto* Mouse = static_cast<QMouseEvent*>(Event);
            Press(Mouse->button(), Mouse->position().toPoint());
        } else if (Event->type() == QEvent::MouseButtonDblClick &&
                   static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            DblClick();
        }
        return false;
    }

  private:
    TPress Press;
    std::function<void()> DblClick;
};

// The count of colours is a submenu that the menus fill; its key only opens it.
constexpr TCommandItem BoardItems[] = {
    {"cmdCntOfColors", "Count of Colo&rs", "R", nullptr, 0},
    {"cmdCellShape", "Cells' s&hape", "H", Handle<&TfrmMain::cmdCellShapeClick>, 0},
    {.Name = "cmdWrapAtEdges",
     .Caption = "Wrap at e&dges",
     .Keys = "Ctrl+W",
     .Handler = Handle<&TfrmMain::cmdWrapAtEdgesClick>,
     .Section = 0,
     .Checkable = true},
};

// The game items of a menu, named by the given field of GameItems.
void CheckGames(const TfrmMain& Window, const char* TGameItem::*Name) {
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        Window.NamedItem(GameItems[Game - 1].*Name)->setChecked(Game == Life->GameType);
}

// The colour-count items of a menu, named Prefix followed by their count.
void CheckCounts(const TfrmMain& Window, const QString& Prefix) {
    for (int32_t Count = 1; Count <= 8; ++Count)
        Window.NamedItem(Prefix + QString::number(Count))->setChecked(Count == Board->MaxColors);
}
} // namespace

std::span<const TCommandItem> BoardCommands() {
    return BoardItems;
}

void TfrmMain::CreateGameCommands() {
    popUniversal = PopupMenu("popUniversal");
    connect(NamedMenu("mnuSettings"), &QMenu::aboutToShow, this, [this] { mnuSettingsClick(); });
    connect(NamedMenu("popGame"), &QMenu::aboutToShow, this, [this] { popGamePopup(); });
    connect(NamedMenu("popColors"), &QMenu::aboutToShow, this, [this] { popColorsPopup(); });
    Connect(btnCntOfColors, [this] { cmdCntOfColorsClick(); });

    auto Rules = [this] { Guard([this] { sttFldRulesDblClick(); }); };
    sttFldRules->installEventFilter(new TFieldMouse(
        this,
        [this](Qt::MouseButton Button, QPoint At) {
            Guard([this, Button, At] { sttFldRulesMouseDown(Button, At.x(), At.y()); });
        },
        Rules));
    sttFldGame->installEventFilter(new TFieldMouse(this, nullptr, Rules));
    sttFldBoard->installEventFilter(
        new TFieldMouse(this, nullptr, [this] { Guard([this] { sttFldBoardDblClick(); }); }));
}

void TfrmMain::cmdGameClick(TGameType Game) {
    Life->SetGameType(Game);
}

void TfrmMain::mnuSettingsClick() {
    CheckGames(*this, &TGameItem::MenuName);
    NamedItem("cmdWrapAtEdges")->setChecked(Board->Wrap);
    CheckCounts(*this, "cmdCloCount");
}

void TfrmMain::popGamePopup() {
    CheckGames(*this, &TGameItem::PopupName);
}

void TfrmMain::popColorsPopup() {
    CheckCounts(*this, "cmdCloCount1");
}

namespace {
// A catalogue text in a menu item: an "&" of it is shown, not taken as an accelerator.
QString MenuText(const std::string& Text) {
    return TextOfBytes(Text).replace('&', "&&");
}
} // namespace

// The current game's catalogue, built afresh each time, so that rules edited in
// the settings dialog show at once. The text after the tab stands in the right column.
void TfrmMain::sttFldRulesMouseDown(Qt::MouseButton Button, int X, int Y) {
    if (Button != Qt::RightButton) return;
    popUniversal->clear();
    const TGameType Game = Life->GameType;
    const std::string Current = Board->GetRuleString();
    for (int32_t I = 0; I < FamousRuleCount[Game]; ++I) {
        const TFamousRule& Entry = *FamousRules[Game][I];
        const QString Name = MenuText(Entry.Name), Kind = MenuText(Entry.Kind);
        const QString Caption = Game == gtWeightedLife
                                    ? Name + "\t (" + Kind + ")"
                                    : MenuText(Entry.Rule) + '\t' + Name + " (" + Kind + ")";
        QAction* Item = popUniversal->addAction(Caption);
        Item->setCheckable(true);
        Item->setChecked(Entry.Rule == Current);
        Connect(Item, [this, I] { popOneRuleClick(I); });
    }
    CancelItem(popUniversal);
    popUniversal->popup(sttFldRules->mapToGlobal(QPoint(X, Y)));
}

// Compiled under the current game, which takes the rule's undo snapshot; the board
// is drawn again by the next generation or command.
void TfrmMain::popOneRuleClick(int32_t Index) {
    Board->SetRuleString(FamousRules[Life->GameType][Index]->Rule);
    UpdateSttBar(true);
}

void TfrmMain::sttFldRulesDblClick() {
    NamedItem("cmdSettRules")->trigger();
}

void TfrmMain::sttFldBoardDblClick() {
    NamedItem("cmdSettBoard")->trigger();
}

// The board keeps the count within 1 to 8; the cells are drawn again either way.
void TfrmMain::cmdCntOfColorsClick() {
    Board->SetMaxColors(Board->MaxColors + (ShiftDown() ? -1 : 1));
    Board->Redraw(rfCells);
}

void TfrmMain::cmdCountOfColors(int32_t Count) {
    if (Count == Board->MaxColors) return;
    Board->SetMaxColors(Count);
    Board->Redraw(rfCells);
}

void TfrmMain::popColorizePatternClick() {
    Board->RandomizeStates(Board->MaxColors);
}

void TfrmMain::cmdWrapAtEdgesClick() {
    Board->Wrap = !Board->Wrap;
    UpdateSttBar(true);
}

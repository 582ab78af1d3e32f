/*
 * A single event filter, shared by a group of buttons, opens a menu on a right press and lets
 * other presses through. Anchor owns the filter, which is deleted with it.
 */
#include "u_ButtonPopup.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {
class TRightPressPopup : public QObject {
  public:
    TRightPressPopup(QMenu* Menu, QWidget* Anchor) : QObject(Anchor), Menu(Menu), Anchor(Anchor) {}

  protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        // The window's own menu of the bars would follow the right press.
        if (Event->type() == QEvent::ContextMenu) return true;
        if (Event->type() != QEvent::MouseButtonPress) return false;
        const auto* Press = static_cast<QMouseEvent*>(Event);
        if (Press->button() != Qt::RightButton) return false;
        // The position is relative to the button but mapped from Anchor: (5, 8) on any button
        // opens at Anchor's (5, 8).
        Menu->popup(Anchor->mapToGlobal(Press->position().toPoint()));
        return true;
    }

  private:
    QMenu* Menu;
    QWidget* Anchor;
};
} // namespace

void PopUpOnRightPress(QMenu* Menu, QWidget* Anchor, std::initializer_list<QWidget*> Buttons) {
    auto* Filter = new TRightPressPopup(Menu, Anchor);
    for (QWidget* Button : Buttons)
        Button->installEventFilter(Filter);
}

// Toolbar buttons that pop a menu up on a right press.
#pragma once

#include <initializer_list>

class QMenu;
class QWidget;

// A right press on any of Buttons pops Menu up at the press's position taken as one
// within Anchor, whichever button was pressed. Other presses act as usual.
void PopUpOnRightPress(QMenu* Menu, QWidget* Anchor, std::initializer_list<QWidget*> Buttons);

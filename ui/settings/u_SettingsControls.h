// Small builders for the settings dialog's controls: each gets its name as object
// name, its caption and hint, and goes into the parent's layout when one is given.
#pragma once

#include <QIcon>

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace SettingsControls {

QGroupBox* Group(const char* Caption);
// Narrow margins and spacing, so that the pages fit the dialog's size.
template <class TLayout> TLayout* Tight(TLayout* Layout) {
    Layout->setContentsMargins(6, 2, 6, 2);
    Layout->setSpacing(2);
    return Layout;
}
QCheckBox* Check(const char* Name, const char* Caption, const char* Hint = nullptr);
// A radio button of Group with the button id Id.
QRadioButton* Radio(QButtonGroup* Group, const char* Name, const char* Caption, int Id);
QPushButton* Button(const char* Name, const char* Caption, const char* Hint = nullptr);
QLabel* Label(const char* Caption);
// A checkable button that shows a glyph; Group, when given, takes it with the id Id.
QToolButton* GlyphButton(const char* Name, const QIcon& Glyph, const char* Hint,
                         QButtonGroup* Group = nullptr, int Id = -1);
// A number field: an edit field named FieldName with the up-down control SpinName,
// which holds the value within Min..Max and steps it by Step.
QSpinBox* NumberField(const char* FieldName, const char* SpinName, int Min, int Max, int Step,
                      QLineEdit*& Field);
// Runs Handler on every change of a number field's text, typed or set through its
// up-down control (which changes the field's text without the field's own signal).
void OnFieldChange(QSpinBox* Spin, const std::function<void()>& Handler);

// Checks the button Id of Group, or the button Fallback when Group has no Id.
void CheckButton(QButtonGroup* Group, int Id, int Fallback);
// The id of the checked button of Group, or Fallback when none is.
int CheckedButton(const QButtonGroup* Group, int Fallback);

} // namespace SettingsControls

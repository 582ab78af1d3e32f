/*
 * Creates the named Qt controls the settings pages are built from, and moves choices in and out of
 * button groups. The builders return controls without a parent, so the caller has to place them in
 * a layout or otherwise take ownership. Number fields are spin boxes whose inner edit field is
 * handed out as well, so that pages can read the raw text.
 */
#include "u_SettingsControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {
// Returns the control with its own type, so creating and naming fit in one expression. A null Hint
// sets no tooltip.
template <class T> T* Named(T* Control, const char* Name, const char* Hint) {
    Control->setObjectName(Name);
    if (Hint) Control->setToolTip(Hint);
    return Control;
}
} // namespace

namespace SettingsControls {

QGroupBox* Group(const char* Caption) {
    return new QGroupBox(Caption);
}

QCheckBox* Check(const char* Name, const char* Caption, const char* Hint) {
    return Named(new QCheckBox(Caption), Name, Hint);
}

QRadioButton* Radio(QButtonGroup* Group, const char* Name, const char* Caption, int Id) {
    auto* Result = Named(new QRadioButton(Caption), Name, nullptr);
    Group->addButton(Result, Id);
    return Result;
}

QPushButton* Button(const char* Name, const char* Caption, const char* Hint) {
    auto* Result = Named(new QPushButton(Caption), Name, Hint);
    // Enter presses the dialog's default button, whichever button has the focus.
    Result->setAutoDefault(false);
    return Result;
}

QLabel* Label(const char* Caption) {
    return new QLabel(Caption);
}

QToolButton* GlyphButton(const char* Name, const QIcon& Glyph, const char* Hint, QButtonGroup* Group,
                         int Id) {
    auto* Result = Named(new QToolButton, Name, Hint);
    Result->setIcon(Glyph);
    Result->setIconSize(QSize(16, 16));
    Result->setCheckable(true);
    if (Group) Group->addButton(Result, Id);
    return Result;
}

QSpinBox* NumberField(const char* FieldName, const char* SpinName, int Min, int Max, int Step,
                      QLineEdit*& Field) {
    auto* Spin = Named(new QSpinBox, SpinName, nullptr);
    Spin->setRange(Min, Max);
    Spin->setSingleStep(Step);
    // The edit field belongs to the spin box: Field is valid as long as Spin lives and must not be
    // deleted separately.
    Field = Spin->findChild<QLineEdit*>();
    Field->setObjectName(FieldName);
    return Spin;
}

// A typed valid number can raise both signals, so Handler may run twice for one change and must
// tolerate that.
void OnFieldChange(QSpinBox* Spin, const std::function<void()>& Handler) {
    QObject::connect(Spin, &QSpinBox::textChanged, Spin, Handler);
    QObject::connect(Spin->findChild<QLineEdit*>(), &QLineEdit::textChanged, Spin, Handler);
}

// Fallback must be an id in the group, since its button is used without a check.
void CheckButton(QButtonGroup* Group, int Id, int Fallback) {
    QAbstractButton* Chosen = Group->button(Id);
    if (!Chosen) Chosen = Group->button(Fallback);
    Chosen->setChecked(true);
}

int CheckedButton(const QButtonGroup* Group, int Fallback) {
    // Qt reports -1 when no button is checked; an id of 0, as on "Other", is a real choice and is
    // returned as it is.
    const int Id = Group->checkedId();
    return Id == -1 ? Fallback : Id;
}

} // namespace SettingsControls

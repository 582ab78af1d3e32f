/*
 * Lets the user ask the board to move the pattern by a chosen step or to the origin, from a small
 * window that stays on top and is not modal. The arrows read the step straight from the spin box,
 * so a new value counts at once. It reaches MoveStep only through Ok, and each showing loads
 * MoveStep back into the box, so closing the window another way drops the change.
 */
#include "u_Move.h"

#include "u_Board.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMove* frmMove = nullptr;
int32_t MoveStep = 10;

TfrmMove::TfrmMove(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmMove");
    setWindowTitle("Move the pattern");
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFixedSize(181, 98);
    // Creating the dialog resets the shared step, and this must come before the spin box takes its
    // first value from it below.
    MoveStep = 10;

    auto Arrow = [this](const char* Name, Qt::ArrowType Kind, const char* Hint, int32_t DX, int32_t DY) {
        auto* Button = new QToolButton(this);
        Button->setObjectName(Name);
        Button->setArrowType(Kind);
        Button->setToolTip(Hint);
        // The direction is captured by value, since the parameters are gone by the time of a
        // click.
        connect(Button, &QToolButton::clicked, this, [this, DX, DY] { MoveBy(DX, DY); });
        return Button;
    };
    // The y axis grows downward, so up is negative.
    btnUp = Arrow("btnUp", Qt::UpArrow, "Move pattern up", 0, -1);
    btnLeft = Arrow("btnLeft", Qt::LeftArrow, "Move pattern left", -1, 0);
    btnRight = Arrow("btnRight", Qt::RightArrow, "Move pattern right", 1, 0);
    btnDown = Arrow("btnDown", Qt::DownArrow, "Move pattern down", 0, 1);
    btnCenter = new QToolButton(this);
    btnCenter->setObjectName("btnCenter");
    btnCenter->setText(QString::fromUtf8("\u2022"));
    connect(btnCenter, &QToolButton::clicked, this, &TfrmMove::btnCenterClick);

    spnStep = new QSpinBox(this);
    spnStep->setObjectName("spnStep");
    spnStep->setRange(1, 1000);
    spnStep->setSingleStep(1);
    spnStep->setValue(MoveStep);
    // The spin box creates its line edit itself, so it has to be looked up to be named.
    spnStep->findChild<QLineEdit*>()->setObjectName("fldStep");
    btnOk = new QPushButton("&Ok", this);
    btnOk->setObjectName("btnOk");
    connect(btnOk, &QPushButton::clicked, this, &TfrmMove::btnOkClick);

    auto* Cross = new QGridLayout;
    Cross->setSpacing(1);
    Cross->addWidget(btnUp, 0, 1);
    Cross->addWidget(btnLeft, 1, 0);
    Cross->addWidget(btnCenter, 1, 1);
    Cross->addWidget(btnRight, 1, 2);
    Cross->addWidget(btnDown, 2, 1);
    auto* Side = new QVBoxLayout;
    Side->addWidget(new QLabel("Step:", this));
    Side->addWidget(spnStep);
    Side->addWidget(btnOk);
    auto* Outer = new QHBoxLayout(this);
    Outer->setContentsMargins(6, 6, 6, 6);
    Outer->addLayout(Cross);
    Outer->addLayout(Side);
}

void TfrmMove::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    FormActivate();
}

void TfrmMove::FormActivate() {
    spnStep->setValue(MoveStep);
}

void TfrmMove::btnOkClick() {
    MoveStep = spnStep->value();
    close();
}

void TfrmMove::btnCenterClick() {
    Board->MoveToOrigin();
}

void TfrmMove::MoveBy(int32_t DX, int32_t DY) {
    // The box holds 1 to 1000, so the step cannot cancel or reverse a direction: with 10 in it, Up
    // passes 0 and -10.
    const int32_t Step = spnStep->value();
    Board->MovePattern(DX * Step, DY * Step, true);
}

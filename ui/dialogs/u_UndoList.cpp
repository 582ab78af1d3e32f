/*
 * Shows the undo history as a table, one row for each snapshot, and restores the one picked. Each
 * show event refills the list from Undo, so the rows match the history as the dialog opens. A
 * row's number in the last column is what ties it back to the history: FormActivate writes it as
 * text and btnGoToClick parses that text again. The list view reports clicks through two
 * callbacks, which the constructor must set before any mouse event arrives. Event icons are
 * painted once per form and shared by the rows.
 */
#include "u_UndoList.h"

#include "u_Help.h"

#include "MessageBox.h"
#include "uKVStrings.h"
#include "u_Icons.h"
#include "u_MainServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// Points to a form that main owns on its stack; main sets it back to null when the event loop has
// ended.
TfrmUndo* frmUndo = nullptr;

namespace {
const QColor Ink(40, 40, 40), Go(30, 150, 50), Dial(250, 250, 250), Hand(40, 90, 200);

// A smaller Run triangle on the left, with room for a sign on the right.
void SmallRun(QPainter& G) {
    G.setPen(Go.darker());
    G.setBrush(Go);
    G.drawPolygon(QPolygon({{1, 3}, {7, 8}, {1, 13}}));
}

void Sign(QPainter& G, const char* Text) {
    QFont Font = G.font();
    // Sized in pixels, not points, so that the sign fits its 9 by 13 box whatever the screen's
    // resolution.
    Font.setPixelSize(10);
    Font.setBold(true);
    G.setFont(Font);
    G.setPen(Ink);
    G.drawText(QRect(7, 2, 9, 13), Qt::AlignCenter, Text);
}

void ClockFace(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Dial);
    G.drawEllipse(1, 1, 13, 13);
    G.setPen(QPen(Hand, 2));
    // Both hands start at the centre: one goes straight up to twelve, the other 3 right and 2
    // down, so it reads about four o'clock.
    G.drawLine(8, 8, 8, 3);
    G.drawLine(8, 8, 11, 10);
}

// A cell's neighbourhood: the box of nine with its centre taken.
void Neighbourhood(QPainter& G) {
    G.setPen(Ink);
    for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) {
            G.setBrush(I == 1 && J == 1 ? Go : Dial);
            // Steps of 5 start the boxes at 1, 6 and 11; an outline of 4 by 4 covers five pixels,
            // so the last ends at 15, the edge of the 16-pixel image.
            G.drawRect(1 + 5 * I, 1 + 5 * J, 4, 4);
        }
}

// The image of each event, by its value: a toolbar glyph of the same command, or a drawing of its own.
struct TEventImage {
    const char* Name; // the bitmap's resource name
    // Passed to MakeIcon. When it is null, EventBitmap calls Paint instead, so an entry needs one
    // of the two.
    const char* Glyph;
    void (*Paint)(QPainter&);
};

// The position in the table is the event's value, so the order must follow the event numbering. An
// entry missing at the end would still compile, zero-filled, and EventBitmap would then call a
// null Paint.
const std::array<TEventImage, UndoEventCount> EventImages = {{
    {"BMP_RUN", "btnRun", nullptr},
    {"BMP_RUNONCE", "btnOneCycle", nullptr},
    {"BMP_RUNNCYCLES", nullptr,
     [](QPainter& G) {
         SmallRun(G);
         Sign(G, "n");
     }},
    {"BMP_CYCLESTIMER", nullptr, ClockFace},
    {"BMP_CYCLESCOUNT", nullptr,
     [](QPainter& G) {
         SmallRun(G);
         Sign(G, "#");
     }},
    {"BMP_MODEEDIT", "btnModeEdit", nullptr},
    {"BMP_SELEDIT", "btnModeMark", nullptr},
    {"BMP_MOVE", "btnMove", nullptr},
    {"BMP_NEWRANDOM", "btnRandom", nullptr},
    {"BMP_UNDO", "btnUndo", nullptr},
    {"BMP_RULES", nullptr, Neighbourhood},
    {"BMP_FILEOPEN", "btnOpen", nullptr},
    {"BMP_NEW", "btnNew", nullptr},
    {"BMP_UNDOADD", "btnUndoAddManually", nullptr},
}};

// Drawn straight onto a transparent ground, which is what the light grey key colour stood for.
QIcon EventBitmap(const TEventImage& Image) {
    QPixmap Pixmap(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    Pixmap.fill(Qt::transparent);
    QPainter G(&Pixmap);
    G.setRenderHint(QPainter::Antialiasing);
    if (Image.Glyph)
        MakeIcon(Image.Glyph).paint(&G, QRect(0, 0, 16, 16));
    else
        Image.Paint(G);
    // Painting must be over before the icon takes the pixmap.
    G.end();
    return QIcon(Pixmap);
}

QPushButton* Button(QWidget* Parent, const char* Name, const char* Caption) {
    auto* B = new QPushButton(Caption, Parent);
    B->setObjectName(Name);
    // The dialog has no default button: Enter in the list goes to nothing.
    B->setAutoDefault(false);
    return B;
}

// The cells draw no focus frame of their own: the list selects rows, and the frame
// goes round the current row (TUndoListView).
class TRowFocusDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        // Cleared after the base call, which fills in the state and would set the flag again.
        Option->state &= ~QStyle::State_HasFocus;
    }
};

// The list view, with clicks reported after the view has settled its selection:
// a Ctrl click takes a row out of it only on release.
class TUndoListView : public QTableWidget {
  public:
    // Called without a test: an empty one would throw at the first click.
    std::function<void()> OnClick, OnDblClick;
    TUndoListView(int Rows, int Columns, QWidget* Parent) : QTableWidget(Rows, Columns, Parent) {
        setItemDelegate(new TRowFocusDelegate(this));
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* Event) override {
        QTableWidget::mouseReleaseEvent(Event);
        OnClick();
    }
    // Qt sends a press and a release before the double click, so OnClick has already run for the
    // row when OnDblClick is called.
    void mouseDoubleClickEvent(QMouseEvent* Event) override {
        QTableWidget::mouseDoubleClickEvent(Event);
        OnDblClick();
    }
    // The focus frame goes round the whole current row.
    void paintEvent(QPaintEvent* Event) override {
        // The cells are painted first, so that the frame lies on top of them.
        QTableWidget::paintEvent(Event);
        const QModelIndex Current = currentIndex();
        if (!hasFocus() || !Current.isValid()) return;
        QStyleOptionFocusRect Frame;
        Frame.initFrom(this);
        // Joins the first and last cells of the row into one rectangle, in the viewport's
        // coordinates, so it follows scrolling.
        Frame.rect = visualRect(model()->index(Current.row(), 0))
                         .united(visualRect(model()->index(Current.row(), columnCount() - 1)));
        // The current row need not be selected: a Ctrl click can deselect it and leave it current.
        // The style is told which of the two backgrounds the frame lies on.
        Frame.backgroundColor = palette().color(
            selectionModel()->isRowSelected(Current.row()) ? QPalette::Highlight : QPalette::Base);
        QPainter Painter(viewport());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Frame, &Painter, this);
    }
    // The view repaints only the cells that changed; the frame of a row needs all of it.
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override {
        QTableWidget::currentChanged(Current, Previous);
        viewport()->update();
    }
    // The frame is drawn only while the list has the focus, so gaining or losing it needs a
    // repaint.
    void focusInEvent(QFocusEvent* Event) override {
        QTableWidget::focusInEvent(Event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QTableWidget::focusOutEvent(Event);
        viewport()->update();
    }
};

// Makes an item without an owner; the table takes it over in setItem and deletes it with its row.
QTableWidgetItem* Cell(const QString& Text, Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* Item = new QTableWidgetItem(Text);
    Item->setTextAlignment(Align);
    return Item;
}
} // namespace

TfrmUndo::TfrmUndo(QWidget* Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmUndo");
    setWindowTitle("Undo - select the cycle");
    resize(339, 377);

    Label1 = new QLabel("Select the cycle to jump back to:", this);
    Label1->setObjectName("Label1");
    // A hidden readout of the history's place and count; a click shows it.
    lblTest = new QLabel(QString(8, ' '), this);
    lblTest->setObjectName("lblTest");
    lblTest->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont Small = lblTest->font();
    Small.setPointSizeF(Small.pointSizeF() * 0.8);
    lblTest->setFont(Small);
    QPalette Hidden = lblTest->palette();
    // Text in the background's colour is invisible, yet the label keeps its space and still
    // receives clicks.
    Hidden.setColor(QPalette::WindowText, Hidden.color(QPalette::Window));
    lblTest->setPalette(Hidden);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    lblTest->installEventFilter(this);

    auto* View = new TUndoListView(0, UndoColumnCount, this);
    View->OnClick = [this] { lvUndoClick(); };
    View->OnDblClick = [this] { lvUndoDblClick(); };
    // The callbacks are set through View, since lvUndo is declared as a plain QTableWidget and
    // does not have them.
    lvUndo = View;
    lvUndo->setObjectName("lvUndo");
    lvUndo->setHorizontalHeaderLabels({"Event", "Pattern", "Cycle No.", "No. of cells", "#"});
    lvUndo->verticalHeader()->hide();
    lvUndo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvUndo->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvUndo->setSelectionMode(QAbstractItemView::SingleSelection);
    lvUndo->setShowGrid(true);
    lvUndo->setWordWrap(false);
    lvUndo->setIconSize(QSize(16, 16));
    QHeaderView* Header = lvUndo->horizontalHeader();
    Header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Header->setSectionResizeMode(QHeaderView::Fixed);
    // Must follow the call for all sections, which would otherwise set this column back to Fixed.
    Header->setSectionResizeMode(ucPattern, QHeaderView::Stretch);
    for (int Column : {ucCycle, ucCells})
        lvUndo->horizontalHeaderItem(Column)->setTextAlignment(Qt::AlignCenter);
    // A fixed column is as wide as given, or as its header needs in the font at hand.
    for (const auto& [Column, Width] : {std::pair{ucEvent, 40}, {ucCycle, 60}, {ucCells, 70}, {ucPlace, 40}})
        lvUndo->setColumnWidth(Column, std::max(Width, Header->sectionSizeHint(Column)));

    btnGoTo = Button(this, "btnGoTo", "&Go to");
    QFont Bold = btnGoTo->font();
    Bold.setBold(true);
    btnGoTo->setFont(Bold);
    btnGoTo->setEnabled(false);
    cmdHelp = Button(this, "cmdHelp", "&Help");
    cmdCancel = Button(this, "cmdCancel", "&Cancel");

    auto* Top = new QHBoxLayout;
    Top->addWidget(Label1);
    Top->addStretch();
    Top->addWidget(lblTest, 0, Qt::AlignTop);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    for (QPushButton* B : {btnGoTo, cmdHelp, cmdCancel})
        Buttons->addWidget(B);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Top);
    Layout->addWidget(lvUndo);
    Layout->addLayout(Buttons);
    // Tab goes from the list to Go to, Cancel and then Help, though Help stands before Cancel on
    // screen.
    setTabOrder(lvUndo, btnGoTo);
    setTabOrder(btnGoTo, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    connect(btnGoTo, &QPushButton::clicked, this, [this] { btnGoToClick(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelpClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });

    // Pixmaps need a running application object, so the form can be created only after it.
    for (int32_t Event = 0; Event < UndoEventCount; ++Event)
        imgLisImages[Event] = EventBitmap(EventImages[Event]);
}

void TfrmUndo::Execute() {
    exec();
}

void TfrmUndo::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    FormActivate();
}

bool TfrmUndo::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lblTest && Event->type() == QEvent::MouseButtonRelease) lblTestClick();
    return QDialog::eventFilter(Watched, Event);
}

void TfrmUndo::FormActivate() {
    // Filled out of sight, so that a long history does not flicker.
    setUpdatesEnabled(false);
    // Dropping all rows first deletes the old items and the old selection with them.
    lvUndo->setRowCount(0);
    lvUndo->setRowCount(Undo->Count());
    for (int32_t Place = 0; Place < Undo->Count(); ++Place) {
        const TUndoEntry& Entry = Undo->Items[Place];
        auto* Image = new QTableWidgetItem;
        // An event outside the table gets no icon, but its row is still listed.
        if (Entry.Event >= 0 && Entry.Event < UndoEventCount) Image->setIcon(imgLisImages[Entry.Event]);
        lvUndo->setItem(Place, ucEvent, Image);
        // Keeps what follows the last slash: "/a/b.tvx" gives "b.tvx". Without a slash, npos + 1
        // wraps to 0 and the whole name stays.
        const std::string Name = Entry.FileName.substr(Entry.FileName.find_last_of('/') + 1);
        lvUndo->setItem(Place, ucPattern, Cell(QString::fromStdString(Name)));
        lvUndo->setItem(Place, ucCycle, Cell(QString::number(Entry.Generation), Qt::AlignCenter));
        lvUndo->setItem(Place, ucCells, Cell(QString::number(Entry.Population), Qt::AlignCenter));
        // The current place carries a star, as in "7*". btnGoToClick strips exactly this mark, so
        // the two must change together.
        lvUndo->setItem(Place, ucPlace, Cell(QString::number(Place) + (Place == Undo->Current ? "*" : "")));
    }
    setUpdatesEnabled(true);
    // With an empty history, or a place outside it, no row is selected.
    if (Undo->Current >= 0 && Undo->Current < Undo->Count()) {
        // Selects the whole row as well, because the list selects by rows.
        lvUndo->setCurrentCell(Undo->Current, ucEvent);
        lvUndo->scrollToItem(lvUndo->item(Undo->Current, ucEvent));
    }
    lvUndo->setFocus();
    lblTest->setText(QString("i:%1, c:%2").arg(Undo->Current).arg(Undo->Count()));
}

void TfrmUndo::lvUndoClick() {
    // Tested on each release, as a Ctrl click may have just emptied the selection.
    btnGoTo->setEnabled(!lvUndo->selectedItems().isEmpty());
}

void TfrmUndo::lvUndoDblClick() {
    btnGoToClick();
}

void TfrmUndo::btnGoToClick() {
    const QList<QTableWidgetItem*> Selected = lvUndo->selectedItems();
    // A double click comes here directly, past the button's disabled state, so an empty selection
    // is possible.
    if (Selected.isEmpty()) return;
    std::string Place = lvUndo->item(Selected.first()->row(), ucPlace)->text().toStdString();
    // "7*" becomes "7"; a number without the star is left as it is.
    if (!Place.empty() && Place.back() == '*') Place.pop_back();
    Undo->Restore(StrToIntDef0(Place), true, true);
    // Reached only if Restore returns: an exception from it leaves the dialog open.
    close();
}

void TfrmUndo::cmdCancelClick() {
    close();
}

void TfrmUndo::cmdHelpClick() {
    ShowHelpTopic(MainForm().PgmDir(), "ID_UI_UNDO");
}

// Nothing hides the text again, so after one click it stays readable for the life of the form,
// through later showings too.
void TfrmUndo::lblTestClick() {
    QPalette Shown = lblTest->palette();
    Shown.setColor(QPalette::WindowText, Qt::black);
    lblTest->setPalette(Shown);
}

// The settings dialog's Board page: board size, cell size and shape, wrap and grid.
#include "u_Settings.h"

#include "u_Icons.h"
#include "u_SettingsControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsControls;

namespace {
// Id doubles as the setting's value, so the checked button's id can be used directly: 300 means a
// side of 300 cells. An id of 0 marks a choice whose value stands in a number field instead.
struct TChoice {
    const char* Name;
    const char* Caption;
    int Id;
};

// Radio buttons of a new group, Columns to a row of Grid from its top left.
QButtonGroup* Choices(QGridLayout* Grid, int Columns, std::initializer_list<TChoice> Items) {
    // The group belongs to the layout and goes away with it. The buttons belong to the widget that
    // carries the layout.
    auto* Group = new QButtonGroup(Grid);
    int Cell = 0;
    for (const TChoice& Item : Items) {
        // Fills row by row: with two columns the fifth item has Cell 4 and lands in row 2, column
        // 0.
        Grid->addWidget(Radio(Group, Item.Name, Item.Caption, Item.Id), Cell / Columns, Cell % Columns);
        ++Cell;
    }
    return Group;
}
} // namespace

// Builds the page's controls and their connections but loads no settings; the 300 set below is
// just a starting value. The bold line controls call into the Colors page, so that page must exist
// before their values change.
QWidget* TfrmSettings::CreateBoardPage() {
    auto* Page = new QWidget;
    auto* Columns = Tight(new QGridLayout(Page));

    QGroupBox* Sizes = Group("Board size");
    auto* SizeGrid = Tight(new QGridLayout(Sizes));
    // Ten sizes in two columns take rows 0 to 4, which is why "Other" goes to row 5 and its fields
    // to row 6. Adding sizes here means moving those rows too.
    BSizeGroup = Choices(SizeGrid, 2,
                         {{"rdiBSize100", "100x100", 100},
                          {"rdiBSize200", "200x200", 200},
                          {"rdiBSize300", "300x300", 300},
                          {"rdiBSize400", "400x400", 400},
                          {"rdiBSize500", "500x500", 500},
                          {"rdiBSize600", "600x600", 600},
                          {"rdiBSize800", "800x800", 800},
                          {"rdiBSize1000", "1000x1000", 1000},
                          {"rdiBSize1200", "1200x1200", 1200},
                          {"rdiBSize1500", "1500x1500", 1500}});
    SizeGrid->addWidget(Radio(BSizeGroup, "rdiBSizeOther", "&Other", 0), 5, 0);
    // Up to the board's own limit: a side above 1200, from a file or the stored
    // settings, is shown as it is, so that Ok keeps the board.
    spnBSizeOther = NumberField("fldBSizeOther", "spnBSizeOther", 10, 1500, 20, fldBSizeOther);
    // The board is square, so the second side is a mere mirror of the first: read-only, disabled
    // and filled by fldBSizeOtherChange.
    fldBSizeOther2 = new QLineEdit;
    fldBSizeOther2->setObjectName("fldBSizeOther2");
    fldBSizeOther2->setReadOnly(true);
    fldBSizeOther2->setEnabled(false);
    // Connected after fldBSizeOther2 exists, because the handler writes to it, and before the
    // value is set, so that going from the minimum 10 to 300 also fills the mirror.
    OnFieldChange(spnBSizeOther, [this] { fldBSizeOtherChange(); });
    spnBSizeOther->setValue(300);
    auto* OtherRow = new QHBoxLayout;
    OtherRow->addWidget(spnBSizeOther);
    OtherRow->addWidget(Label("x"));
    OtherRow->addWidget(fldBSizeOther2);
    SizeGrid->addLayout(OtherRow, 6, 0, 1, 2);

    QGroupBox* Cells = Group("Size of cells");
    auto* CellGrid = Tight(new QGridLayout(Cells));
    // Twelve buttons, four to a row, take rows 0 to 2; the Best Fit label and box follow in rows 3
    // and 4.
    CellSizeGroup = Choices(CellGrid, 4,
                            {{"rdiSiz01", "1", 1},
                             {"rdiSiz02", "2", 2},
                             {"rdiSiz03", "3", 3},
                             {"rdiSiz04", "4", 4},
                             {"rdiSiz05", "5", 5},
                             {"rdiSiz07", "7", 7},
                             {"rdiSiz09", "9", 9},
                             {"rdiSiz11", "11", 11},
                             {"rdiSiz13", "13", 13},
                             {"rdiSiz15", "15", 15},
                             {"rdiSiz17", "17", 17},
                             {"rdiSiz21", "21", 21}});
    cmbMaxCellBestFit = new QComboBox;
    cmbMaxCellBestFit->setObjectName("cmbMaxCellBestFit");
    // Being editable, the box can hold text outside the six items, even text that is no number.
    cmbMaxCellBestFit->setEditable(true);
    cmbMaxCellBestFit->addItems({"7", "9", "11", "13", "15", "17"});
    CellGrid->addWidget(Label("Maximum cell size in Best Fit:"), 3, 0, 1, 4);
    CellGrid->addWidget(cmbMaxCellBestFit, 4, 0, 1, 2);

    QGroupBox* Misc = Group("Miscellaneous");
    auto* MiscBox = Tight(new QVBoxLayout(Misc));
    chkWrap = Check("chkWrap", "&Wrap at edges");
    MiscBox->addWidget(chkWrap);

    QGroupBox* Shapes = Group("Shape of cells");
    auto* ShapeGrid = Tight(new QGridLayout(Shapes));
    ShapeGroup = new QButtonGroup(Shapes);
    static const TChoice ShapeButtons[] = {{"btnShpBigSqr", "Big squares", 1},
                                           {"btnShpSmlSqr", "Small squares", 2},
                                           {"btnShpBigCir", "Circles", 3},
                                           {"btnShpBigRtg", "Rectangles", 4}};
    // Runs parallel to ShapeButtons and is indexed by Id - 1: Circles has id 3, so it takes
    // Glyphs[2] and row 2. Keep the ids consecutive from 1 and both tables in the same order.
    static const char* const Glyphs[] = {"BitBtnBigSqr", "BitBtnSmlSqr", "BitBtnBigCir", "BitBtnBigRtg"};
    for (const TChoice& Shape : ShapeButtons) {
        const int Row = Shape.Id - 1;
        ShapeGrid->addWidget(
            GlyphButton(Shape.Name, MakeIcon(Glyphs[Row]), Shape.Caption, ShapeGroup, Shape.Id), Row, 0);
        ShapeGrid->addWidget(Label(Shape.Caption), Row, 1);
    }

    QGroupBox* Grid = Group("Grid");
    auto* GridBox = Tight(new QGridLayout(Grid));
    chkShowGrid = Check("chkShowGrid", "Show &grid");
    chkBoldLines = Check("chkBoldLines", "&Bold line every");
    spnBoldLines = NumberField("fldBoldLines", "spnBoldLines", 2, 100, 1, fldBoldLines);
    GridBox->addWidget(chkShowGrid, 0, 0, 1, 3);
    GridBox->addWidget(chkBoldLines, 1, 0);
    GridBox->addWidget(spnBoldLines, 1, 1);
    GridBox->addWidget(Label("cells"), 1, 2);
    // The Colors page's preview shows the bold lines as they stand here.
    connect(chkBoldLines, &QCheckBox::clicked, this, [this] { ShowColorsExample(); });
    // Unlike the check box's clicked signal, which setChecked does not raise, this also runs when
    // the program changes the number.
    OnFieldChange(spnBoldLines, [this] { ShowColorsExample(); });

    Columns->addWidget(Sizes, 0, 0, 2, 1);
    Columns->addWidget(Cells, 0, 1);
    Columns->addWidget(Shapes, 0, 2);
    Columns->addWidget(Grid, 1, 1);
    Columns->addWidget(Misc, 1, 2);
    return Page;
}

// Copies the text rather than the spin box's value, so the mirror also follows half-typed input: a
// lone "5" on the way to "500" shows on both sides although it is below the minimum of 10.
void TfrmSettings::fldBSizeOtherChange() {
    fldBSizeOther2->setText(fldBSizeOther->text());
}

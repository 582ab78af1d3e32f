// The settings dialog's General settings page: confirmations, general switches,
// the mouse modes and the random fill.
#include "u_Settings.h"

#include "u_Icons.h"
#include "u_SettingsControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsControls;

namespace {
// A row of the four mode buttons, their ids the modes 0..3.
QButtonGroup* ModeRow(QGridLayout* Grid, int Row, const char* Caption, const char* const (&Names)[4]) {
    // Glyphs and Hints run parallel to Names: entry Mode of each describes the same button, so a
    // change of order in one must be made in all three. The caller passes exactly four names,
    // which the array reference in the signature enforces at compile time.
    static const char* const Glyphs[] = {"btnModeEdit", "btnModeMark", "btnModeZoom", "btnModePan"};
    static const char* const Hints[] = {"Edit mode", "Mark mode", "Zoom mode", "Pan mode"};
    auto* Modes = new QButtonGroup(Grid);
    Grid->addWidget(Label(Caption), Row, 0);
    // Column 0 holds the caption, so mode 0 lands in column 1 and mode 3 in column 4.
    for (int Mode = 0; Mode < 4; ++Mode)
        Grid->addWidget(GlyphButton(Names[Mode], MakeIcon(Glyphs[Mode]), Hints[Mode], Modes, Mode), Row,
                        Mode + 1);
    return Modes;
}
} // namespace

// Page has no parent yet, so the caller takes charge of it. The group boxes become its children
// when Columns, the layout installed on it, takes them in at the end.
QWidget* TfrmSettings::CreateGeneralPage() {
    auto* Page = new QWidget;
    auto* Columns = Tight(new QGridLayout(Page));

    QGroupBox* Confirmations = Group("Confirmations");
    auto* ConfirmBox = Tight(new QVBoxLayout(Confirmations));
    chkConfirmNew = Check("chkConfirmNew", "Confirm preparing new empty universe");
    ConfirmBox->addWidget(chkConfirmNew);

    QGroupBox* General = Group("General");
    auto* GeneralBox = Tight(new QVBoxLayout(General));
    chkSound = Check("chkSound", "Sound signals?");
    // The ampersand makes Alt+F the shortcut of this box.
    chkAutoFit = Check("chkAutoFit", "Auto &fitting each generation?");
    chkSelReplace = Check("chkSelReplace", "Paste and Insert replace selection?",
                          "Marked cells would be replaced with new ones");
    chkSelDrop = Check("chkSelDrop", "Drop selection before running?", "Else the selection is frozen");
    for (QCheckBox* Box : {chkSound, chkAutoFit, chkSelReplace, chkSelDrop})
        GeneralBox->addWidget(Box);

    QGroupBox* Modes = Group("Cursor mode");
    auto* ModeGrid = Tight(new QGridLayout(Modes));
    CurrentModeGroup =
        ModeRow(ModeGrid, 0, "Current", {"btnCrsMdeEdt", "btnCrsMdeMrk", "btnCrsMdeZom", "btnCrsMdePan"});
    InitialModeGroup = ModeRow(ModeGrid, 1, "Initial",
                               {"btnIniCrsMdeEdt", "btnIniCrsMdeMrk", "btnIniCrsMdeZom", "btnIniCrsMdePan"});
    // Captions and buttons fill columns 0 to 4. The empty column 5 takes the spare width, which
    // keeps the buttons together at the left.
    ModeGrid->setColumnStretch(5, 1);

    QGroupBox* Fill = Group("Random fill parameters");
    auto* FillGrid = Tight(new QGridLayout(Fill));
    // One group holds the fixed percentages and "Other:", so choosing one clears the rest. Each
    // fixed button passes its percentage as its number; "Other:" passes 0, which no fixed choice
    // uses.
    RndFillGroup = new QButtonGroup(Fill);
    static const struct {
        const char* Name;
        const char* Caption;
        int Percent;
    } Percents[] = {{"rdiRnd05", "5%", 5},   {"rdiRnd10", "10%", 10}, {"rdiRnd15", "15%", 15},
                    {"rdiRnd20", "20%", 20}, {"rdiRnd25", "25%", 25}, {"rdiRnd30", "30%", 30},
                    {"rdiRnd40", "40%", 40}, {"rdiRnd50", "50%", 50}};
    // Cells fill three columns row by row: the eighth entry, 50%, has Cell 7 and goes to row 2,
    // column 1. Row 3 stays free for "Other:"; a tenth entry would collide with it.
    int Cell = 0;
    for (const auto& P : Percents) {
        FillGrid->addWidget(Radio(RndFillGroup, P.Name, P.Caption, P.Percent), Cell / 3, Cell % 3);
        ++Cell;
    }
    FillGrid->addWidget(Radio(RndFillGroup, "rdiRndOther", "Other:", 0), 3, 0);
    spnRndOther = NumberField("fldRndOther", "spnRndOther", 1, 80, 1, fldRndOther);
    // 35 lies within the 1 to 80 given above and is none of the fixed percentages.
    spnRndOther->setValue(35);
    FillGrid->addWidget(spnRndOther, 3, 1, 1, 2);
    chkRndFillClears = Check("chkRndFillClears", "Clear the board before filling");
    FillGrid->addWidget(chkRndFillClears, 4, 0, 1, 3);

    // The left column splits after row 0 and the right one after row 1, so the upper boxes can
    // differ in height.
    Columns->addWidget(Confirmations, 0, 0);
    Columns->addWidget(General, 1, 0, 2, 1);
    Columns->addWidget(Modes, 0, 1, 2, 1);
    Columns->addWidget(Fill, 2, 1);
    // The empty row 3 takes the spare height, so the boxes stay at the top.
    Columns->setRowStretch(3, 1);
    return Page;
}

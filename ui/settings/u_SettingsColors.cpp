// The settings dialog's Colors page: the colours of the board view in sample
// panels, presets, a generator of the state colours and a preview.
#include "u_Settings.h"

#include "MessageBox.h"
#include "uKVStrings.h"
#include "u_Board.h"
#include "u_MainGlobals.h"
#include "u_SettingsControls.h"
#include "u_SettingsPreview.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using namespace SettingsControls;

namespace {
// Shared by the live preview and the preset buttons' pictures, so both are painted at the same
// size by the same painter.
constexpr int PreviewWidth = 149, PreviewHeight = 85;

// The ready-made sets; presets 5 to 8 generate their state colours between two ends.
struct TPreset {
    // For a generated set the Cells in here stay zero; PresetColors fills them from From and To.
    // Read a preset through that function, not from this field.
    TColorSet Colors;
    TColor From = 0, To = 0; // for a generated set
    bool Generated = false;
};
constexpr std::array<TColor, 8> LowCells1 = {0x0000FF, 0xFF0000, 0x000080, 0x800080,
                                             0x008000, 0x808080, 0xFF00FF, 0x00FFFF};
constexpr std::array<TColor, 8> LowCells3 = {0x0000FF, 0xFF00FF, 0x008000, 0xFF0000,
                                             0x800000, 0x800080, 0x000080, 0x000000};
// Indexed by preset number minus 1, both when the buttons are built and when one is clicked. The
// first four rows leave Generated false and use their cell colours as listed.
const TPreset Presets[] = {
    {{0xFFFFFF, 0xC0C0C0, 0x808080, LowCells1}},
    {{0xC0C0C0, 0x808080, 0x000080, LowCells1}},
    {{0xFFFF00, 0xC0C0C0, 0x800000, LowCells3}},
    {{0x00FF00, 0x008000, 0x000000, LowCells3}},
    {{0x000000, 0x000040, 0x010363, {}}, 0x00FFFF, 0x0000FF, true},
    {{0x000000, 0x292929, 0x3C3C3C, {}}, 0x00FFFF, 0x000080, true},
    {{0x800000, 0x5E0000, 0x3C0000, {}}, 0x00FFFF, 0x0000FF, true},
    {{0x808080, 0x727272, 0x595959, {}}, 0x00FFFF, 0x0000FF, true},
};

// Eight colours spread evenly from From to To, channel by channel: the step is a
// seventh of the distance to the nearest integer, each channel wraps within a byte,
// and the last colour is To itself.
std::array<TColor, 8> Gradient(TColor From, TColor To) {
    // Must start at zero, since the three channels are OR-ed in one after the other.
    std::array<TColor, 8> Result{};
    for (int Shift = 0; Shift <= 16; Shift += 8) {
        // Signed, so that a falling channel gives a negative step.
        const int32_t Start = (From >> Shift) & 0xFF, End = (To >> Shift) & 0xFF;
        // From 0x00FFFF to 0x0000FF the middle channel falls from 255 to 0: -255 / 7 is -36.4, so
        // the step is -36 and the second colour is 0x00DBFF. The seventh has 255 - 216 = 39 in
        // that channel.
        const int32_t Step = static_cast<int32_t>(std::lround((End - Start) / 7.0));
        for (int K = 0; K < 7; ++K)
            Result[K] |= static_cast<TColor>((Start + K * Step) & 0xFF) << Shift;
        // Set directly because seven rounded steps can miss the end: in the example above they
        // would stop at 3 instead of 0.
        Result[7] |= static_cast<TColor>(End) << Shift;
    }
    return Result;
}

// Works on a copy, as the table is constant; a generated set is computed anew on each call.
TColorSet PresetColors(const TPreset& Preset) {
    TColorSet Colors = Preset.Colors;
    if (Preset.Generated) Colors.Cells = Gradient(Preset.From, Preset.To);
    return Colors;
}

// The picture of a preset button: its colours as the preview shows them, reduced.
QIcon PresetGlyph(const TPreset& Preset) {
    // Painted at the preview's full size with a bold line step of 5, then smoothly scaled down to
    // the 32x18 icon. The scaling ignores the slight difference in proportions.
    TCanvas Canvas(PreviewWidth, PreviewHeight);
    PaintColorSample(Canvas, PresetColors(Preset), 5);
    return QIcon(QPixmap::fromImage(
        CanvasImage(Canvas).scaled(32, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

struct TPanelButton {
    const char* Panel;
    const char* Button;
    const char* Caption;
};
// Indexed by TColorPanel, so the rows must follow the enum: cpCell01 is 3, cpFrom 11 and cpTo 12.
// The order also ties an object name to the colour its panel holds.
const TPanelButton PanelButtons[TfrmSettings::ColorPanelCount] = {
    {"pnlCloBack", "cmdCloBack", "&Background"},
    {"pnlCloGridStd", "cmdCloGridStd", "Normal &grid line"},
    {"pnlCloGridBld", "cmdCloGridBld", "Bold grid line"},
    {"pnlCloCell01", "cmdCloCell01", "Gen. &1"},
    {"pnlCloCell02", "cmdCloCell02", "Gen. &2"},
    {"pnlCloCell03", "cmdCloCell03", "Gen. &3"},
    {"pnlCloCell04", "cmdCloCell04", "Gen. &4"},
    {"pnlCloCell05", "cmdCloCell05", "Gen. &5"},
    {"pnlCloCell06", "cmdCloCell06", "Gen. &6"},
    {"pnlCloCell07", "cmdCloCell07", "Gen. &7"},
    {"pnlCloCell08", "cmdCloCell08", "Gen. &8"},
    {"pnlCloFrom", "cmdCloFrom", "&From color"},
    {"pnlCloTo", "cmdCloTo", "&To color"},
};
} // namespace

// Fills ColorButtons, ColorPanels and ColorSetButtons, which the page's other methods index
// without a check, so this must run before any of them. The panels get their colours later, from
// FillColorsPage or a preset.
QWidget* TfrmSettings::CreateColorsPage() {
    auto* Page = new QWidget;
    auto* Columns = Tight(new QGridLayout(Page));

    // A colour button with its sunken sample panel, on a row of Grid.
    auto PanelRow = [this](QGridLayout* Grid, int Row, int Column, TColorPanel Index) {
        const TPanelButton& Names = PanelButtons[Index];
        QPushButton* Choose = Button(Names.Button, Names.Caption);
        Choose->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        auto* Panel = new QFrame;
        Panel->setObjectName(Names.Panel);
        Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Makes Qt paint the panel with its palette's Window colour, the role in which
        // SetPanelColor stores the chosen colour.
        Panel->setAutoFillBackground(true);
        Panel->setFixedSize(24, 18);
        ColorButtons[Index] = Choose;
        ColorPanels[Index] = Panel;
        // Index is captured by value because the handler outlives this call.
        connect(Choose, &QPushButton::clicked, this, [this, Index] { ColorButtonClick(Index); });
        Grid->addWidget(Choose, Row, Column);
        Grid->addWidget(Panel, Row, Column + 1);
    };

    QGroupBox* Cells = Group("Cells");
    auto* CellGrid = Tight(new QGridLayout(Cells));
    for (int State = 0; State < 8; ++State)
        PanelRow(CellGrid, State, 0, static_cast<TColorPanel>(cpCell01 + State));

    QGroupBox* BoardColors = Group("Board");
    auto* BoardGrid = Tight(new QGridLayout(BoardColors));
    // These three lead the enum, so subtracting cpBack gives rows 0 to 2.
    for (TColorPanel Panel : {cpBack, cpGridStd, cpGridBld})
        PanelRow(BoardGrid, Panel - cpBack, 0, Panel);

    QGroupBox* Generator = Group("Cells color generator");
    auto* GeneratorGrid = Tight(new QGridLayout(Generator));
    PanelRow(GeneratorGrid, 0, 0, cpFrom);
    PanelRow(GeneratorGrid, 1, 0, cpTo);
    cmdSwapGenColors = Button("cmdSwapGenColors", "&S", "Swap both colors");
    cmdSwapGenColors->setFixedWidth(20);
    GeneratorGrid->addWidget(cmdSwapGenColors, 0, 2, 2, 1);
    cmdCloGenerateCells = Button("cmdCloGenerateCells", "&Generate cells' colors");
    GeneratorGrid->addWidget(cmdCloGenerateCells, 2, 0, 1, 3);
    connect(cmdSwapGenColors, &QPushButton::clicked, this, [this] { cmdSwapGenColorsClick(); });
    connect(cmdCloGenerateCells, &QPushButton::clicked, this, [this] { cmdCloGenerateCellsClick(); });

    auto PresetGroup = [this](const char* Caption, int First, const char* Hint) {
        QGroupBox* Box = Group(Caption);
        auto* Grid = Tight(new QGridLayout(Box));
        // First is 1 or 5, giving presets 1 to 4 or 5 to 8. The fixed "0" in the name relies on
        // one-digit numbers.
        for (int Preset = First; Preset < First + 4; ++Preset) {
            const std::string Name = "cmdColorSet0" + std::to_string(Preset);
            QToolButton* Set = GlyphButton(Name.c_str(), PresetGlyph(Presets[Preset - 1]), Hint);
            // GlyphButton makes its buttons checkable, but a preset is a one-time command and must
            // not stay pressed.
            Set->setCheckable(false);
            Set->setIconSize(QSize(32, 18));
            ColorSetButtons[Preset - 1] = Set;
            connect(Set, &QToolButton::clicked, this, [this, Preset] { cmdColorSetClick(Preset); });
            Grid->addWidget(Set, 0, Preset - First);
        }
        return Box;
    };

    QGroupBox* Preview = Group("Preview");
    auto* PreviewBox = Tight(new QVBoxLayout(Preview));
    auto* Bevel = new QFrame;
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* BevelBox = Tight(new QVBoxLayout(Bevel));
    BevelBox->setContentsMargins(2, 2, 2, 2);
    pbCloSample = new TCanvasBox(PreviewWidth, PreviewHeight);
    pbCloSample->setObjectName("pbCloSample");
    BevelBox->addWidget(pbCloSample);
    PreviewBox->addWidget(Bevel, 0, Qt::AlignCenter);

    // One dialog, owned by this window, serves all the colour buttons; ColorButtonClick sets its
    // starting colour before each use.
    dlgClo = new QColorDialog(this);
    dlgClo->setObjectName("dlgClo");

    Columns->addWidget(Cells, 0, 0, 3, 1);
    Columns->addWidget(BoardColors, 0, 1);
    Columns->addWidget(Generator, 1, 1, 2, 1);
    Columns->addWidget(PresetGroup("256-color presets", 1, "256-color mode"), 0, 2);
    Columns->addWidget(PresetGroup("High Color  presets", 5, "High Color mode"), 1, 2);
    Columns->addWidget(Preview, 2, 2);
    return Page;
}

// The panel's palette is the page's store for a colour not yet applied; there is no separate
// variable behind it.
TColor TfrmSettings::PanelColor(TColorPanel Panel) const {
    return FromQColor(ColorPanels[Panel]->palette().color(QPalette::Window));
}

// Changes one role in a copy of the palette and leaves the others alone. It does not repaint the
// preview, so a caller can set several panels and then call ShowColorsExample once.
void TfrmSettings::SetPanelColor(TColorPanel Panel, TColor Color) {
    QPalette Colors = ColorPanels[Panel]->palette();
    Colors.setColor(QPalette::Window, ToQColor(Color));
    ColorPanels[Panel]->setPalette(Colors);
}

// Runs the dialog modally, starting from the panel's present colour. Cancelling keeps that colour;
// the preview is then just repainted unchanged.
void TfrmSettings::ColorButtonClick(TColorPanel Panel) {
    try {
        dlgClo->setCurrentColor(ToQColor(PanelColor(Panel)));
        if (dlgClo->exec() == QDialog::Accepted && dlgClo->selectedColor().isValid())
            SetPanelColor(Panel, FromQColor(dlgClo->selectedColor()));
    } catch (const std::exception&) {
        ShowMessageBox("Color selection dialog failed to load", "Tessra", TMsgIcon::Error, TMsgButtons::Ok);
    }
    ShowColorsExample();
}

// Preset must be 1 to 8, as it indexes the table unchecked. The board and cell panels change,
// while the generator's two end colours stay as they are. The globals keep their values until
// ApplyColorsPage runs.
void TfrmSettings::cmdColorSetClick(int Preset) {
    const TColorSet Colors = PresetColors(Presets[Preset - 1]);
    SetPanelColor(cpBack, Colors.Back);
    SetPanelColor(cpGridStd, Colors.Grid);
    SetPanelColor(cpGridBld, Colors.GridBold);
    for (int State = 0; State < 8; ++State)
        SetPanelColor(static_cast<TColorPanel>(cpCell01 + State), Colors.Cells[State]);
    ShowColorsExample();
}

// Overwrites the eight cell panels: Gen. 1 becomes the From colour and Gen. 8 the To colour, with
// six steps between. The three board colours are not touched.
void TfrmSettings::cmdCloGenerateCellsClick() {
    const std::array<TColor, 8> Cells = Gradient(PanelColor(cpFrom), PanelColor(cpTo));
    for (int State = 0; State < 8; ++State)
        SetPanelColor(static_cast<TColorPanel>(cpCell01 + State), Cells[State]);
    ShowColorsExample();
}

// The preview does not show the two ends, so nothing is repainted.
void TfrmSettings::cmdSwapGenColorsClick() {
    // Saved first, because the next line overwrites the panel it is read from.
    const TColor From = PanelColor(cpFrom);
    SetPanelColor(cpFrom, PanelColor(cpTo));
    SetPanelColor(cpTo, From);
}

// Paints from the controls, not from the globals, so the preview shows choices that are not
// applied yet. It also reads the Board page's bold line controls, so both pages must have been
// built.
void TfrmSettings::ShowColorsExample() {
    TColorSet Colors{PanelColor(cpBack), PanelColor(cpGridStd), PanelColor(cpGridBld), {}};
    for (int State = 0; State < 8; ++State)
        Colors.Cells[State] = PanelColor(static_cast<TColorPanel>(cpCell01 + State));
    // Text that is no number shows no bold lines.
    const int32_t Step = chkBoldLines->isChecked() ? StrToIntDef0(fldBoldLines->text().toStdString()) : 0;
    // Draws into the box's canvas; the update call after it asks Qt to bring the widget on screen
    // up to date.
    PaintColorSample(pbCloSample->Canvas, Colors, Step);
    pbCloSample->update();
}

// Loads the panels from the globals and discards colours not yet applied. The preview is not
// repainted here, so it needs a ShowColorsExample call afterwards.
void TfrmSettings::FillColorsPage() {
    SetPanelColor(cpBack, BackColor);
    SetPanelColor(cpGridStd, GridColor);
    SetPanelColor(cpGridBld, GridBoldColor);
    // CellColors is used from index 1, the panels from cpCell01: state 1 goes to panel 3, state 8
    // to panel 10.
    for (int State = 1; State <= 8; ++State)
        SetPanelColor(static_cast<TColorPanel>(cpCell01 + State - 1), CellColors[State]);
    SetPanelColor(cpFrom, GenColorsFrom);
    SetPanelColor(cpTo, GenColorsTo);
}

// The mirror of FillColorsPage: a colour added to one must be added to the other, or it is lost or
// reset. It just assigns the globals and redraws nothing.
void TfrmSettings::ApplyColorsPage() {
    BackColor = PanelColor(cpBack);
    GridColor = PanelColor(cpGridStd);
    GridBoldColor = PanelColor(cpGridBld);
    for (int State = 1; State <= 8; ++State)
        CellColors[State] = PanelColor(static_cast<TColorPanel>(cpCell01 + State - 1));
    GenColorsFrom = PanelColor(cpFrom);
    GenColorsTo = PanelColor(cpTo);
}

// The settings dialog's Open / save page: file associations, reloading, backups,
// recent files, what opening does with the view, and what saving writes.
#include "u_Settings.h"

#include "FileNames.h"
#include "uKVStrings.h"
#include "uKVTools.h"
#include "u_SettingsControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace SettingsControls;

namespace {
// The single type name under which every extension is registered, whichever entry was chosen.
const char* const TypeName = "Tessra.Document";

// Extensions and descriptions, entry 0 standing for all the others.
const char* const Associations[][2] = {{".*", "All supported life files"},
                                       {".LIF", "Life105, Life106, ..."},
                                       {".LIFE", "Life105, Life106, ..."},
                                       {".RLE", "Run Length Encoded"},
                                       {".L", "Run Length Encoded"},
                                       {".PLF", "ProLife"},
                                       {".TVX", "Tessra"},
                                       {".TSQ", "Pallum"}};
} // namespace

// Builds the page without a parent and keeps the controls in members, so that other methods of the
// dialog can reach them. Only the Associate button is wired to an action here.
QWidget* TfrmSettings::CreateOpenSavePage() {
    auto* Page = new QWidget;
    auto* Columns = Tight(new QGridLayout(Page));

    QGroupBox* Files = Group("File associations");
    auto* FilesBox = Tight(new QVBoxLayout(Files));
    lisAssociations = new QListWidget;
    lisAssociations->setObjectName("lisAssociations");
    // cmdAssociateClick relies on this form twice. The row number must equal the index in
    // Associations, so the list must not be sorted, and the extension must come first with a tab
    // after it, because it is cut out of the text again.
    for (const auto& Entry : Associations)
        lisAssociations->addItem(QString(Entry[0]) + "\t" + Entry[1]);
    cmdAssociate = Button("cmdAssociate", "&Associate");
    // Passing this as the context ends the connection together with the dialog, so the lambda
    // cannot run on a destroyed one.
    connect(cmdAssociate, &QPushButton::clicked, this, [this] { cmdAssociateClick(); });
    FilesBox->addWidget(lisAssociations);
    FilesBox->addWidget(cmdAssociate, 0, Qt::AlignRight);

    QGroupBox* Misc = Group("Miscellaneous");
    auto* MiscGrid = Tight(new QGridLayout(Misc));
    chkReloadLast = Check("chkReloadLast", "Reload last pattern at startup?");
    chkMakeBAK = Check("chkMakeBAK", "make .BAK copies?");
    // The lower limit 0 lets the user ask for no recent files at all.
    spnNumMRUFil = NumberField("fldNumMRUFil", "spnNumMRUFil", 0, 30, 1, fldNumMRUFil);
    MiscGrid->addWidget(chkReloadLast, 0, 0, 1, 2);
    MiscGrid->addWidget(chkMakeBAK, 1, 0, 1, 2);
    MiscGrid->addWidget(Label("Number of recent files on File meu:"), 2, 0);
    MiscGrid->addWidget(spnNumMRUFil, 2, 1);

    QGroupBox* Opening = Group("After loading a drawing");
    auto* OpeningBox = Tight(new QVBoxLayout(Opening));
    // The numbers 0, 1 and 2 given to the buttons tell the three actions apart, and the group lets
    // just one of them be chosen.
    OpenActionGroup = new QButtonGroup(Opening);
    OpeningBox->addWidget(Radio(OpenActionGroup, "rdiOpnAct_Non", "Keep current zoom and coordinates", 0));
    OpeningBox->addWidget(
        Radio(OpenActionGroup, "rdiOpnAct_Ctr", "Center the new drawing, preserve the zoom level", 1));
    OpeningBox->addWidget(
        Radio(OpenActionGroup, "rdiOpnAct_Fit", "Best fit - center and adjust zoom level", 2));

    QGroupBox* Saving = Group("Save with pattern");
    auto* SavingGrid = Tight(new QGridLayout(Saving));
    chkSaveSpeed = Check("chkSaveSpeed", "Game &speed");
    chkSaveBSize = Check("chkSaveBSize", "&Board size");
    chkSaveWrap = Check("chkSaveWrap", "'&Wrap at edges' status");
    chkSaveCColors = Check("chkSaveCColors", "Count of colors");
    // The order in the braces is the order on screen: Column starts at 0 and moves on after each
    // box, so the four stand side by side in row 0.
    for (int Column = 0; QCheckBox * Option : {chkSaveSpeed, chkSaveBSize, chkSaveWrap, chkSaveCColors})
        SavingGrid->addWidget(Option, 0, Column++);

    Columns->addWidget(Files, 0, 0);
    Columns->addWidget(Misc, 0, 1);
    // Files and Misc share the first row; the two lower boxes span both columns.
    Columns->addWidget(Opening, 1, 0, 1, 2);
    Columns->addWidget(Saving, 2, 0, 1, 2);
    return Page;
}

// Binds at once, without asking: entry 0 every extension, any other its own.
void TfrmSettings::cmdAssociateClick() {
    // The Rules page's description memo is emptied as well; it belongs to that page.
    if (QWidget* Memo = findChild<QWidget*>("memoRules")) QMetaObject::invokeMethod(Memo, "clear");
    // A list widget lets one entry be selected at a time unless told otherwise, so the first is
    // the whole choice. With none selected nothing is registered, though the memo has been emptied
    // by then.
    const QList<QListWidgetItem*> Chosen = lisAssociations->selectedItems();
    if (Chosen.isEmpty()) return;
    const int Entry = lisAssociations->row(Chosen.front());
    // The path of the running executable is what gets registered, so a program moved elsewhere
    // needs its associations made again.
    const std::string Program = ToFileName(QCoreApplication::applicationFilePath());
    if (Entry == 0) {
        // Starts at 1 because entry 0 is the ".*" placeholder and no real extension. The seven
        // others are registered one by one.
        for (std::size_t Each = 1; Each < std::size(Associations); ++Each)
            RegisterFileType(Associations[Each][0], TypeName, Program);
        return;
    }
    // Token positions count from 1. For the row ".RLE", tab, "Run Length Encoded" the first token
    // ends at the tab and gives ".RLE"; the spaces in the description come later and do not
    // matter.
    int32_t Pos = 1;
    const std::string Ext = NextToken(Chosen.front()->text().toStdString(), Pos, " \t");
    if (!Ext.empty()) RegisterFileType(Ext, TypeName, Program);
}

// Start-up at the first activation, and the settings store: every value with
// its default and the check applied when it is read.
#include "u_Main.h"

#include "FileNames.h"
#include "MessageBox.h"
#include "QuitSignals.h"
#include "SettingsStore.h"
#include "uKVTools.h"
#include "u_Application.h"
#include "u_Board.h"
#include "u_Globals.h"
#include "u_InOut.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_ScreenFit.h"
#include "u_TextFile.h"
#include "u_Undo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QThread>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>
#include <iostream>

// One pass over the store, reading every value into its target or writing it from
// there, so that names and defaults are given once.
class TSettingsPass {
  public:
    TSettingsPass(TSettingsStore& Store, bool Writing) : Store(Store), Writing(Writing) {}

    bool Reading() const { return !Writing; }
    void Section(const char* Name) { Current = Name; }

    void Bool(const char* Name, bool Default, bool& Value) {
        if (Writing)
            Store.WriteBool(Current, Name, Value);
        else
            Value = Store.ReadBool(Current, Name, Default);
    }
    void Integer(const char* Name, int32_t Default, int32_t& Value) {
        if (Writing)
            Store.WriteInteger(Current, Name, Value);
        else
            Value = Store.ReadInteger(Current, Name, Default);
    }
    // Colours are stored as the decimal of 0x00BBGGRR.
    void Color(const char* Name, TColor Default, TColor& Value) {
        int32_t Number = static_cast<int32_t>(Value);
        Integer(Name, static_cast<int32_t>(Default), Number);
        Value = static_cast<TColor>(Number);
    }
    void String(const char* Name, const std::string& Default, std::string& Value) {
        if (Writing)
            Store.WriteString(Current, Name, Value);
        else
            Value = Store.ReadString(Current, Name, Default);
    }

  private:
    TSettingsStore& Store;
    bool Writing;
    std::string Current;
};

namespace {
// The colour defaults: for screens of 8 bits per pixel or fewer, and for deeper ones.
struct TColorDefaults {
    TColor Back, Grid, GridBold;
    std::array<TColor, 8> Cells;
};
constexpr TColorDefaults LowColorDefaults{
    0xFFFFFF,
    0xC0C0C0,
    0x808080,
    {0x0000FF, 0xFF0000, 0x000080, 0x800080, 0x008000, 0x000000, 0x808080, 0xC0C0C0}};
constexpr TColorDefaults HighColorDefaults{
    0x000000,
    0x000040,
    0x010363,
    {0x00FFFF, 0x00DBFF, 0x00B7FF, 0x0093FF, 0x006FFF, 0x004BFF, 0x0027FF, 0x0000FF}};

constexpr int32_t DefaultWidth = 640, DefaultHeight = 480;

// The window whose settings are read and not yet written back. Qt's X11 platform ends the
// process with exit() when the connection to the X server breaks: no quit, no closing,
// no destructor, only the exit hooks.
TfrmMain* Unwritten = nullptr;
// The settings are being written from the exit hook: there is no display for a message box.
bool Exiting = false;

} // namespace

void TfrmMain::FormActivate() {
    if (!FirstActivation) return;
    // Cleared first: activations while a message box of start-up is open change nothing.
    FirstActivation = false;
    Guard([this] { StartUp(); });
}

void TfrmMain::StartUp() {
    SetOpenFilter(TInOut::GetAllFilter());
    SetIsRunning(false);
    SetFileName("Noname.tvx", true);
    ProgramDir = ToFileName(QCoreApplication::applicationDirPath()) + "/";
    // The dialogs start where the program was started from.
    LastFolder = ToFileName(QDir::currentPath()) + "/";
    PatternModified = false;
    Board->ShowGrid = true;
    DescriptionLines.clear();
    DragSelection = false;
    FirstDragMove = true;
    RegIni = std::make_unique<TSettingsStore>();
    Life->LoadUserRules();
    RegisterOwnFileType();

    TSettingsPass Pass(*RegIni, false);
    ExchangeSettings(Pass);
    SettingsRead = true;
    // Exit hooks run in the reverse order of their registration, so this one runs before
    // the Qt objects that reading the settings has just set up are torn down.
    [[maybe_unused]] static const int Hooked = std::atexit(WriteSettingsAtExit);
    Unwritten = this;

    KeepFrameOnScreenOnce();
    // The stored layout (a hidden file panel, the toolbars' places) is in place before
    // the start file is centred or fitted in the board. Restoring the toolbars' places lays the window out as
    // it was stored, over a status bar hidden since: the window's own layout is done again, for every bar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->invalidate();
    layout()->activate();
    OpenStartFile(FileName());
    setAcceptDrops(true);
    ShowGameInfo();
    UpdateUndoCommands();
    CursorMode = InitialCursorMode;
    UpdateCursor();
}

// At every start, so that the own pattern files open with this copy of the program.
// Best effort: nothing later depends on it, and a desktop that refuses it must not
// keep the program from starting; the reason goes where a start from a terminal shows it.
void TfrmMain::RegisterOwnFileType() {
    try {
        RegisterFileType(".TVX", "Tessra.Document", ToFileName(QCoreApplication::applicationFilePath()));
    } catch (const std::exception& Error) {
        std::cerr << "tessra: .tvx files are not bound to this program: " << Error.what() << '\n';
    }
}

void TfrmMain::OpenStartFile(const std::string& LastFile) {
    // Made absolute, so that the name stored for the next start holds from any folder. Blanks
    // at its ends belong to the name; blanks alone name no file.
    const std::string Argument = Trim(StartFile).empty() ? std::string() : AbsoluteFileName(StartFile);
    bool Opened = false;
    try {
        if (!Argument.empty()) {
            Opened = InOut->OpenLifeFile(Argument, true, true, false);
        } else {
            Board->Clear(false);
            if (ReloadLast && LastFile != "Noname.tvx" && LastFile != "Clipboard")
                InOut->OpenLifeFile(LastFile, true, false, false);
        }
    } catch (...) {
        // The window still starts fully: the error is shown, and the board is usable.
        ShowCaughtError();
    }
    // The board is not the last session's file: Save must not write over that file.
    if (!Argument.empty() && !Opened) SetFileName("Noname.tvx", true);
}

void TfrmMain::WriteSettings() {
    if (!SettingsRead) return;
    TSettingsPass Pass(*RegIni, true);
    ExchangeSettings(Pass);
    MRUFileList.Write(*RegIni);
    if (!RegIni->Flush()) ReportUnwrittenSettings();
}

void TfrmMain::WriteSettingsAtEnd() {
    if (Unwritten == this) Unwritten = nullptr;
    if (SettingsWritten) return;
    SettingsWritten = true;
    WriteSettings();
}

// Only on the thread of the windows: exit() called elsewhere leaves them alone.
void TfrmMain::WriteSettingsAtExit() {
    if (!Unwritten || QThread::currentThread() != Unwritten->thread()) return;
    Exiting = true;
    Unwritten->WriteSettingsAtEnd();
}

// Once a run: every later write would fail the same way. An end that the system asked
// for is not held up by a message box.
void TfrmMain::ReportUnwrittenSettings() {
    if (WriteFailureReported) return;
    WriteFailureReported = true;
    const std::string Text = "The settings could not be written to " + RegIni->FileName() +
                             ". The changes of this session are lost.";
    if (isVisible() && !TQuitSignals::Received() && !Exiting)
        ShowMessageBox(Text, "Tessra", TMsgIcon::Error, TMsgButtons::Ok);
    else
        std::cerr << Text << '\n';
}

void TfrmMain::ExchangeSettings(TSettingsPass& P) {
    const bool Reading = P.Reading();
    // Applied only once the cells' section has been read.
    int32_t HeldInterval = GetInterval();
    int32_t HeldCellSize = Board->CellSize;
    int32_t HeldCellShape = Board->GetCellShape();
    std::string LastFile = FileName();

    P.Section("Settings");
    P.Integer("UpdateInterval", 0, HeldInterval);
    P.Bool("Sound", true, SoundOn);
    if (Reading) P.Bool("ReloadLast", true, ReloadLast);
    P.Integer("NewRndFills", 20, NewRndFills);
    P.Bool("RndFillClears", true, RndFillClears);
    int32_t Action = OpenAction;
    P.Integer("OpenAction", 1, Action);
    if (Reading) OpenAction = Action & 0xFF;
    P.Bool("AutoFit", false, Life->AutoFit);
    P.Bool("SelReplace", true, SelReplace);
    P.Bool("SelDrop", true, SelDrop);
    P.Bool("ConfirmNew", false, ConfirmNew);
    if (!Reading) {
        P.Bool("ReloadLast", true, ReloadLast);
        P.String("LastFile", "Noname.tvx", LastFile);
    }
    int32_t Recent = NumMRUFiles;
    P.Integer("NumRecentFiles", 10, Recent);
    if (Reading) SetNumMRUFiles(Recent);
    P.Bool("WLifeSymmetry", true, WLifeSymmetry);
    int32_t Mode = InitialCursorMode;
    P.Integer("InitialCursorMode", 0, Mode);
    if (Reading) InitialCursorMode = static_cast<TCrsMde>(Mode >= 0 && Mode <= 3 ? Mode : 0);

    P.Section("InOut");
    P.Bool("MakeBAK", true, MakeBAK);
    P.Bool("SaveSpeed", false, InOut->SaveSpeed);
    P.Bool("SaveBSize", true, InOut->SaveBSize);
    P.Bool("SaveWrap", true, InOut->SaveWrap);
    P.Bool("SaveCColors", false, InOut->SaveCColors);

    ExchangeUndo(P);

    P.Section("Colors");
    const TColorDefaults& Defaults = screen()->depth() > 8 ? HighColorDefaults : LowColorDefaults;
    P.Color("BackColor", Defaults.Back, BackColor);
    P.Color("GridColor", Defaults.Grid, GridColor);
    P.Color("GridBoldColor", Defaults.GridBold, GridBoldColor);
    for (int State = 1; State <= 8; ++State) {
        const std::string Name = "CellColor0" + std::to_string(State);
        P.Color(Name.c_str(), Defaults.Cells[State - 1], CellColors[State]);
    }
    int32_t Colors = Board->MaxColors;
    P.Integer("MaxColors", 2, Colors);
    if (Reading) Board->SetMaxColors(Colors);
    P.Color("GenColorsFrom", 0x00FFFF, GenColorsFrom);
    P.Color("GenColorsTo", 0x0000FF, GenColorsTo);

    ExchangeLayout(P);
    ExchangeBoard(P);

    P.Section("Cells");
    int32_t BestFit = Board->MaxBestFitCellSize;
    P.Integer("MaxBestFitCellSize", 11, BestFit);
    if (Reading) Board->SetMaxBestFitCellSize(BestFit);
    P.Integer("CellSize", 7, HeldCellSize);
    P.Integer("CellShape", 1, HeldCellShape);
    if (!Reading) return;

    SetInterval(HeldInterval);
    Board->SetCellSize(HeldCellSize >= 1 && HeldCellSize <= 21 ? HeldCellSize : 7);
    Board->SetCellShape(static_cast<TCellShape>(HeldCellShape >= 1 && HeldCellShape <= 4 ? HeldCellShape : 1),
                        false);
    P.Section("Settings");
    P.String("LastFile", "Noname.tvx", LastFile);
    SetFileName(LastFile, true);
}

void TfrmMain::ExchangeUndo(TSettingsPass& P) {
    P.Section("Undo");
    P.Bool("ResetOnNew", true, Undo->ResetOnNew);
    P.Integer("MaxUndoSteps", 200, Undo->MaxUndoSteps);
    P.Integer("UndoSnapTime", 60, Undo->SnapTime);
    P.Integer("UndoSnapCycles", 500, Undo->SnapCycles);
    // A run takes a snapshot when the generation is a multiple of this: it cannot be 0.
    if (P.Reading() && Undo->SnapCycles < 1) Undo->SnapCycles = 500;
    struct TEventRow {
        TUndoEvent Event;
        bool Default;
    };
    // The store's order, in which CYCL comes before TIME.
    constexpr TEventRow Events[] = {{ueRUN, true},   {ueRUN1, false}, {ueRUNN, true}, {ueCYCL, true},
                                    {ueTIME, false}, {ueEDIT, true},  {ueSELE, true}, {ueMOVE, true},
                                    {ueRAND, true},  {ueUNDO, true},  {ueRULE, true}, {ueOPEN, true},
                                    {ueNEW, true},   {ueMANU, true}};
    for (const TEventRow& Row : Events) {
        bool On = Undo->GetEventEnabled(Row.Event);
        P.Bool(("Event_" + std::string(UndoEventCode(Row.Event))).c_str(), Row.Default, On);
        if (P.Reading()) Undo->SetEventEnabled(Row.Event, On);
    }
}

// Before the first showing, so that the window manager maps the window where it was: a
// position set before then is the frame's, as x() and y() give it back.
void TfrmMain::PlaceWindow() {
    TSettingsStore Store;
    TSettingsPass Pass(Store, false);
    ExchangeBounds(Pass);
}

// The frame is known once the window manager has framed the window, before or after start-up.
// Then the whole frame goes inside the free area, and the view keeps its centre cell.
void TfrmMain::KeepFrameOnScreenOnce() {
    if (FrameKept || !isVisible() || frameGeometry() == geometry()) return;
    FrameKept = true;
    const QSize Before = size();
    KeepFrameOnScreen(*this);
    if (!SettingsRead || size() == Before) return;
    const int32_t X = Board->ViewLeft + Board->ViewCols / 2, Y = Board->ViewTop + Board->ViewRows / 2;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Board->CenterViewOn(X, Y, true);
}

void TfrmMain::ExchangeBounds(TSettingsPass& P) {
    P.Section("Layout");
    int32_t Width = width(), Height = height(), Top = y(), Left = x();
    P.Integer("FormWidth", DefaultWidth, Width);
    P.Integer("FormHeight", DefaultHeight, Height);
    P.Integer("FormTop", 0, Top);
    P.Integer("FormLeft", 0, Left);
    if (!P.Reading()) return;
    if (Width <= 0 || Height <= 0) {
        Width = DefaultWidth;
        Height = DefaultHeight;
    }
    // The frame is not known yet: the client area is kept inside the free area, and the
    // whole frame once the window is shown.
    const QRect Stored(Left, Top, Width, Height);
    const QRect Placed = FittedInto(Stored, FreeAreaFor(Stored));
    resize(Placed.size());
    move(Placed.topLeft());
}

void TfrmMain::ExchangeLayout(TSettingsPass& P) {
    // The bounds were read when the window was made.
    if (!P.Reading()) ExchangeBounds(P);
    P.Section("Layout");
    for (uint8_t Bar : {uint8_t{7}, uint8_t{6}}) {
        bool Visible = GetBarVisible(Bar);
        P.Bool(Bar == 7 ? "Visible_FILMGR" : "Visible_STTBAR", true, Visible);
        if (P.Reading()) SetBarVisible(Bar, Visible);
    }

    // The toolbars' places, as Qt describes them.
    P.Section("Toolbars");
    std::string State = saveState().toBase64().toStdString();
    P.String("State", "", State);
    if (P.Reading()) {
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(State)));
        // A toolbar that floated on a larger screen would be out of reach.
        for (QToolBar* Bar : Toolbars)
            if (Bar->isFloating()) KeepFrameOnScreen(*Bar);
        mnuViewClick();
    }
}

void TfrmMain::ExchangeBoard(TSettingsPass& P) {
    P.Section("Board");
    int32_t Size = Board->GetSize();
    P.Integer("SizeX", 600, Size);
    if (P.Reading()) Board->SetSize(Size);
    P.Bool("Wrap", false, Board->Wrap);
    P.Bool("ShowGrid", true, Board->ShowGrid);
    P.Bool("ShowBoldLines", true, Board->ShowBoldLines);
    P.Integer("BoldLinesStep", 5, Board->BoldLinesStep);
    // The grid is drawn every so many cells: no step would divide by zero.
    if (P.Reading() && Board->BoldLinesStep < 1) Board->BoldLinesStep = 5;
}

// The main window: menus, toolbars, status bar, file panel and board view; the
// program's start-up and shutdown with the settings store; the services that the
// engine and the pattern files call.
#pragma once

#include "u_BoardPaintBox.h"
#include "u_EngineObjects.h"
#include "u_MainServices.h"
#include "u_RecentFiles.h"
#include "u_ScreenPace.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFileDialog;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;
class TBoard;
struct TCommandItem;
enum class TEnableGroup : uint8_t;
class TFilePanel;
class TInOut;
class TLife;
class TSelection;
class TSettingsPass;
class TSettingsStore;
class TSounds;
class TUndo;
class TVersionView;
class TXdgFileTypes;

class TfrmMain : public QMainWindow, public TMainServices {
  public:
    explicit TfrmMain(QWidget* Parent = nullptr); // creates the engine objects
    ~TfrmMain() override;                         // writes the settings back

    // --- State kept by the window ---
    bool SoundOn = true;
    int32_t NumMRUFiles = 0;
    TCrsMde CursorMode = 0;
    TCrsMde InitialCursorMode = 0;
    bool SelReplace = true;
    bool SelDrop = true;
    bool ConfirmNew = false;

    // The first activation has read the settings; only then are they written back.
    bool Started() const { return SettingsRead; }

    // --- Services (TMainServices) ---
    void SetFileName(const std::string& Name, bool SelectInList) override;
    std::string FileName() const override { return CurrentFileName; }
    void SetIsRunning(bool Value) override;
    bool IsRunning() const override { return Running; }
    int32_t GetInterval() const override { return Interval; }
    void SetInterval(int32_t Value) override;
    void ShowFormCaption() override;
    void UpdateSttBar(bool Full) override;
    void SetStatusText(const std::string& Text) override;
    std::string GetStatusText() const override;
    void ShowGameInfo() override;
    void UpdateSelectionCommands() override;
    void UpdateUndoCommands() override;
    void ShowDescriptionHint() override;
    void PlaySoundRes(const std::string& Name) override;
    void CellSizeChanged(int32_t Size) override;
    void CellShapeChanged(TCellShape Shape) override;
    std::string PgmDir() const override { return ProgramDir; }
    std::string UserDataDir() const override;
    std::string LastDir() const override { return LastFolder; }
    void SetLastDir(const std::string& Dir) override { LastFolder = Dir; }
    void AddRecentFile(const std::string& Name) override;
    int32_t BoardWidth() const override;
    int32_t BoardHeight() const override;

    // --- Bars: 1..5 the toolbars, 6 the status bar, 7 the file panel ---
    void SetBarVisible(uint8_t Bar, bool Visible);
    bool GetBarVisible(uint8_t Bar) const;
    void mnuViewClick(); // the View menu's toolbar check marks from the toolbars
    void SetNumMRUFiles(int32_t Value);

    // --- Commands ---
    // The item or menu of that name. A name that finds none is a fault of the tables, raised
    // at once, when the window is made.
    QAction* NamedItem(const QString& Name) const;
    QMenu* NamedMenu(const QString& Name) const;
    void cmdExitClick();
    void cmdSettingsClick();
    void ShowSettingsPage(int Page);
    void cmdAboutClick();
    void cmdHelpClick();
    void cmdTessraHomepageClick();
    void Test1Click();

    // --- Start-up files, sounds, programs and the recent files ---
    // The file named on the command line, opened at start-up; taken from the arguments.
    std::string StartFile;
    TRecentFiles MRUFileList;
    // Starts FileName on Params, one argument, in the folder Dir (empty: the present one).
    // "notepad.exe" stands for the user's text editor. The show command has no
    // counterpart here: the program shows its own window.
    void RunProgram(const std::string& FileName, const std::string& Params, const std::string& Dir,
                    int32_t ShowCmd);

    // --- Undo, game, rule and colour commands (u_MainUndo.cpp, u_MainGame.cpp) ---
    void cmdUndoClick();
    void cmdRedoClick();
    void cmdUndoToCycleClick();
    void cmdUndoAllCyclesClick();
    void cmdUndoAddManuallyClick();
    void cmdUndoClearListClick();
    void cmdGameClick(TGameType Game); // the four game commands
    void mnuSettingsClick();           // check marks of game, wrap and colour count
    void popGamePopup();
    void popColorsPopup();
    void sttFldRulesMouseDown(Qt::MouseButton Button, int X, int Y);
    void popOneRuleClick(int32_t Index); // the catalogue place of the chosen rule
    void sttFldRulesDblClick();
    void sttFldBoardDblClick();
    void cmdCntOfColorsClick();
    void cmdCountOfColors(int32_t Count); // the sixteen colour-count items
    void popColorizePatternClick();
    void cmdWrapAtEdgesClick();

  private:
    QMenu* popUniversal = nullptr; // the rule popup, rebuilt at each showing
    void CreateGameCommands();

  protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    std::unique_ptr<TEngineObjects> Engine;
    std::unique_ptr<TSettingsStore> RegIni;

    bool FirstActivation = true;
    bool ActivationQueued = false;
    bool SettingsRead = false;
    bool FrameKept = false; // the whole frame was brought on screen, once it was known
    bool SettingsWritten = false;
    bool WriteFailureReported = false;
    bool Running = false;
    int32_t Interval = 0;
    std::string CurrentFileName;
    std::string ProgramDir;
    std::string LastFolder;
    // Consecutive short status refreshes of a run follow the screen's pace.
    TScreenPace ShortRefreshPace{[this] { UpdateSttBar(false); }};

    // Controls that the code changes; every control is also found by its object name.
    TVersionView* lblVsn = nullptr;
    QWidget* pnlFileMgr = nullptr;
    QSplitter* Splitter1 = nullptr;
    TBoardPaintBox* pbBoard = nullptr;
    QStatusBar* pnlSttBar = nullptr;
    QLabel* sttFldStatus = nullptr;
    QLabel* sttFldCycle = nullptr;
    QLabel* sttFldAlive = nullptr;
    QLabel* sttFldGame = nullptr;
    QLabel* sttFldRules = nullptr;
    QLabel* sttFldSpeed = nullptr;
    QLabel* sttFldCoords = nullptr;
    QLabel* sttFldBoard = nullptr;
    QMenu* popBoardPopup = nullptr;
    QMenu* cmdCntOfColors = nullptr;
    QAction* cmdShowGrid = nullptr;
    QAction* cmdRun = nullptr;
    QAction* cmdRun1 = nullptr;
    QAction* btnRun = nullptr;
    QAction* btnCntOfColors = nullptr;
    std::array<QToolBar*, 5> Toolbars{};    // bars 1..5
    std::array<QAction*, 7> BarMenuItems{}; // the View menu's items of bars 1..7

    // Layout (u_MainLayout.cpp)
    void CreateLayout();
    void CreateMenus();
    void CreateBoardPopup();
    void CreateToolbars();
    void CreateStatusBar();
    void CreatePopups();
    // A menu item; one without a handler stays disabled.
    QAction* MenuItem(QMenu* Menu, const char* Name, const char* Caption,
                      std::function<void()> Handler = nullptr);
    // An item made elsewhere, found by its name, enabled and given its handler.
    QAction* Command(const char* Name, std::function<void()> Handler);
    // The items of a command group, or their copies in the board's popup menu.
    void CommandItems(QMenu* Menu, std::span<const TCommandItem> Group, bool PopupCopies);
    // Enables or disables the items of a group, and their copies, that are enabled When.
    void EnableItems(std::span<const TCommandItem> Group, TEnableGroup When, bool Enabled);
    QMenu* SubMenu(QMenu* Menu, const char* Name, const char* Caption);
    QMenu* PopupMenu(const char* Name);
    void CancelItem(QMenu* Menu, const char* Name = "");
    void Connect(QAction* Action, std::function<void()> Handler);
    QToolBar* CreateToolbar(const char* Name, const char* Caption);
    QWidget* BarControl(uint8_t Bar) const;
    void pnlSttBarResize();

    // Start-up and the settings (u_MainStartup.cpp)
    void FormActivate();
    void StartUp();
    void WriteSettings();
    void WriteSettingsAtEnd();         // once, at the first orderly end that comes
    static void WriteSettingsAtExit(); // the exit hook, for an end that nothing announced
    void ReportUnwrittenSettings();
    void ExchangeSettings(TSettingsPass& Pass);
    void PlaceWindow(); // the stored bounds, before the first showing
    void KeepFrameOnScreenOnce();
    void ExchangeBounds(TSettingsPass& Pass);
    void ExchangeLayout(TSettingsPass& Pass);
    void ExchangeBoard(TSettingsPass& Pass);

    // Runs a command; an error it raises is shown in the error box instead of leaving the event loop.
    void Guard(const std::function<void()>& Command);
    // Runs a command from the event loop, through Guard; while the commands are held it waits.
    void PostCommand(std::function<void()> Command);

    // Start-up files, sounds, the file types and the undo commands (u_MainStartup.cpp, u_Main.cpp)
    std::unique_ptr<TInOut> OwnInOut;
    std::unique_ptr<TSounds> Sounds;
    std::unique_ptr<TXdgFileTypes> FileTypes; // none while switched off
    void ExchangeUndo(TSettingsPass& Pass);
    void RegisterOwnFileType();
    void OpenStartFile(const std::string& LastFile);

    // --- Running and board editing (u_MainRun.cpp, u_MainMouse.cpp) ---
  public:
    int32_t LastNCycles = 10; // offered again by Run n cycles
    // The mouse gesture on the board.
    bool LeftButtonDown = false;
    uint8_t LastButton = 0; // 0 left, 1 right, 2 middle
    TPoint StartCell, LastCell, StartPixel, StartView;
    bool DragSelection = false;
    bool FirstDragMove = true;
    TPoint DragOrigin;
    int32_t LastCursor = -1;

    TCanvas* BoardCanvas() override;
    void cmdRunClick();
    void cmdRunOnceClick();
    void cmdRunNCyclesClick();
    void cmdRunFasterClick();
    void cmdRunSlowerClick();
    void cmdSpdClick(int32_t Value); // the sixteen speed commands
    void cmdModeEditClick();
    void cmdModeMarkClick() override;
    void cmdModeZoomClick();
    void cmdModePanClick();
    void UpdateCursor();
    void pbBoardMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void pbBoardMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void pbBoardMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormMouseWheel(bool Up);
    void cmdRedrawClick();
    void cmdShowGridClick();

  private:
    int32_t RunLoops = 0;      // continuous run loops on the stack
    bool RunRestarted = false; // Run started again before the loop below saw the stop
    void CreateBoardPaintBox(QWidget* Parent);
    void CreateRunCommands();
    void CreateMouseCommands();
    void RunContinuously();
    void SetMode(TCrsMde Mode);

    // --- View commands, the keyboard, selection and clipboard commands
    //     (u_MainView.cpp, u_MainKeys.cpp, u_MainSelection.cpp) ---
  public:
    void cmdZoomInClick();
    void cmdZoomOutClick();
    void cmdZoomBestFitClick();
    void cmdCellSizeClick(int32_t Size);  // the twelve cell-size items
    void cmdShapeClick(TCellShape Shape); // the four shape items
    void cmdCellShapeClick();
    void cmdPanClick(uint16_t Key, int32_t Step); // the twelve items of "Pan pattern"
    void cmdPanCenter00Click();
    void cmdPanCenterShapeClick();
    void cmdMoveDlgClick();
    void cmdMoveTo00Click();
    void cmdMovePatternClick(int32_t DX, int32_t DY); // the four "Move pattern" directions
    // The keys that act when released, and the characters typed; true when the key was used.
    bool FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    bool FormKeyPress(QWidget* Target, const QString& Text);

    void cmdSelClearClick();
    void cmdSelOutsideClearClick();
    void cmdSelFillClick();
    void cmdSelRectClick();
    void cmdSelInvertClick();
    void cmdSelectAllClick();
    void cmdSelMirrorHClick();
    void cmdSelMirrorVClick();
    void cmdSelRotate90Click();
    void cmdSelRotate270Click();
    void cmdClipbrdCopyClick();
    void cmdClipbrdCutClick();
    void cmdClipbrdPasteClick();

  private:
    void CreateViewCommands();
    void AssignShortcuts(); // and the captions that name keys

    // --- File commands, file panel and recent files (u_MainFile.cpp, u_MainFilePanel.cpp) ---
  public:
    void cmdNewClick();
    void cmdRandomClick();
    void cmdFileOpenClick();
    void cmdFileOpenNextClick();
    void cmdFileOpenPrevClick();
    void cmdClipboardOpenClick();
    void cmdFileInsertClick();
    void cmdSaveClick();
    void cmdSaveAsClick();
    void cmdPatternDescriptionClick();
    void MRUFileListMRUItemClick(const std::string& FileName);
    void FMFileListBoxDblClick();
    void FMFileListBoxMouseDown(QPoint At); // the right button, within the list
    void cmdFMFileOpenClick();
    void cmdFMFileInsertClick();
    void cmdFMViewInNotepadClick();
    // Files dropped from the desktop, in their order; each inserted while Ctrl is held.
    void WMDropFiles(const std::vector<std::string>& Names);
    // The open dialog and the file panel's filter box get the filter of the readable formats.
    void SetOpenFilter(const std::string& Filter);

  protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

  private:
    TFilePanel* FilePanel = nullptr; // pnlFileMgr
    // Made when first asked for: a file dialog reads the folder it points at at once,
    // every file's type included, and keeps watching it.
    QFileDialog* dlgOpen = nullptr;
    QFileDialog* dlgSave = nullptr;
    std::string OpenFilter; // the open dialog's, until it is made
    QMenu* popOpen = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* btnPatternDescription = nullptr;
    QAction* sepMRUFileList = nullptr; // before the recent files
    QMenu* mnuReopen = nullptr;        // holds them when the list may be long
    std::vector<QAction*> MRUMenuItems;
    void CreateFilePanel(QWidget* Parent);
    void CreateFileCommands();
    void MRUFileListChange(); // the File menu's items for the recent files
    bool ChooseOpenFile(std::string& Name);
    void InsertFile(const std::string& Name);
    void StepFileList(int Step);
    bool pbBoardDragOver(const QDropEvent& Event) const;
    void pbBoardDragDrop(const std::string& Name);
    void RefreshFileList(const std::string& Saved);
};

extern TfrmMain* frmMain;

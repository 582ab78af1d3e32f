// The services of the main window that the engine and the pattern files call.
// The Qt main window implements them; tests and the benchmark driver use
// THeadlessServices.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <string>

class TCanvas;

class TMainServices {
  public:
    virtual ~TMainServices() = default;

    // The current pattern file name; SelectInList also selects it in the file panel.
    virtual void SetFileName(const std::string& Name, bool SelectInList) = 0;
    virtual std::string FileName() const = 0;

    virtual void SetIsRunning(bool Value) = 0;
    virtual bool IsRunning() const = 0;
    virtual int32_t GetInterval() const = 0;
    virtual void SetInterval(int32_t Value) = 0;

    virtual void ShowFormCaption() = 0;
    virtual void UpdateSttBar(bool Full) = 0;
    virtual void SetStatusText(const std::string& Text) = 0; // the status field sttFldStatus
    virtual std::string GetStatusText() const = 0;           // its text, to be put back later
    virtual void ShowGameInfo() = 0;
    virtual void UpdateSelectionCommands() = 0;
    virtual void UpdateUndoCommands() = 0;
    virtual void ShowDescriptionHint() = 0;
    virtual void cmdModeMarkClick() = 0;
    virtual void PlaySoundRes(const std::string& Name) = 0;

    // The checks, hints and glyphs of the cell-size and shape commands.
    virtual void CellSizeChanged(int32_t Size) = 0;
    virtual void CellShapeChanged(TCellShape Shape) = 0;

    // The program's folder and the folder of the last file, both ending in a separator.
    virtual std::string PgmDir() const = 0;
    virtual std::string LastDir() const = 0;
    virtual void SetLastDir(const std::string& Dir) = 0;
    // The per-user data folder that keeps the user rules file; empty when there is none.
    virtual std::string UserDataDir() const = 0;
    virtual void AddRecentFile(const std::string& Name) = 0;

    // The board paint box: its canvas (null when there is none) and its client size in pixels.
    virtual TCanvas* BoardCanvas() = 0;
    virtual int32_t BoardWidth() const = 0;
    virtual int32_t BoardHeight() const = 0;
};

// The main window's services; never null (a headless implementation stands in by default).
TMainServices& MainForm();
void SetMainForm(TMainServices* Services); // null puts the default back

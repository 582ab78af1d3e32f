// A main window without a window: keeps what the engine tells it, so that tests
// and the benchmark driver can run the engine and look at what it asked for.
#pragma once

#include "u_MainServices.h"

#include <string>
#include <vector>

// Stands in for the main window by plain bookkeeping: setters store their argument in a public
// field, getters hand the same field back, and requests to refresh or show something raise a
// counter. A caller fills the fields it needs, lets the engine call in through TMainServices, and
// then reads the fields to see what was asked for.
class THeadlessServices : public TMainServices {
  public:
    std::string CurrentFileName = "Noname.tvx";
    // Holds the flag of the latest SetFileName call, so a later call with false clears it again.
    bool FileNameSelected = false;
    bool Running = false;
    int32_t Interval = 0;
    std::string StatusText;
    std::string CurrentLastDir;
    std::string ProgramDir;
    // While this is empty, the user rules file is looked for and written in ProgramDir instead.
    std::string UserDir;
    std::vector<std::string> RecentFiles; // most recent first
    std::vector<std::string> Sounds;      // every sound asked for, in order
    int32_t CellSize = 0;
    TCellShape CellShape = 0;
    // Not owned here: whoever sets it keeps the canvas alive. Until then BoardCanvas returns null.
    TCanvas* Canvas = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;

    // The methods below only raise these counters, so to measure one step compare the values
    // before and after it. TLife::SetGameType, for instance, adds one to GameInfoUpdates.
    int CaptionUpdates = 0;
    int SttBarUpdates = 0;
    int GameInfoUpdates = 0;
    int SelectionCommandUpdates = 0;
    int UndoCommandUpdates = 0;
    int DescriptionHintUpdates = 0;
    int MarkModeSwitches = 0;

    void SetFileName(const std::string& Name, bool SelectInList) override {
        CurrentFileName = Name;
        FileNameSelected = SelectInList;
    }
    std::string FileName() const override { return CurrentFileName; }
    void SetIsRunning(bool Value) override { Running = Value; }
    bool IsRunning() const override { return Running; }
    int32_t GetInterval() const override { return Interval; }
    // Negative intervals are stored as zero: -5 reads back as 0, while 40 stays 40.
    void SetInterval(int32_t Value) override { Interval = Value < 0 ? 0 : Value; }
    void ShowFormCaption() override { ++CaptionUpdates; }
    void UpdateSttBar(bool) override { ++SttBarUpdates; }
    void SetStatusText(const std::string& Text) override { StatusText = Text; }
    std::string GetStatusText() const override { return StatusText; }
    void ShowGameInfo() override { ++GameInfoUpdates; }
    void UpdateSelectionCommands() override { ++SelectionCommandUpdates; }
    void UpdateUndoCommands() override { ++UndoCommandUpdates; }
    void ShowDescriptionHint() override { ++DescriptionHintUpdates; }
    void cmdModeMarkClick() override { ++MarkModeSwitches; }
    void PlaySoundRes(const std::string& Name) override { Sounds.push_back(Name); }
    void CellSizeChanged(int32_t Size) override { CellSize = Size; }
    void CellShapeChanged(TCellShape Shape) override { CellShape = Shape; }
    std::string PgmDir() const override { return ProgramDir; }
    std::string UserDataDir() const override { return UserDir; }
    std::string LastDir() const override { return CurrentLastDir; }
    void SetLastDir(const std::string& Dir) override { CurrentLastDir = Dir; }
    void AddRecentFile(const std::string& Name) override;
    TCanvas* BoardCanvas() override { return Canvas; }
    int32_t BoardWidth() const override { return Width; }
    int32_t BoardHeight() const override { return Height; }
};

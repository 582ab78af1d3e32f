// The run commands and the speed: the continuous run, Run once and Run n cycles,
// the run interval with its ladder, and the running state.
#include "u_Main.h"

#include "MessageLoop.h"
#include "uKVStrings.h"
#include "u_Board.h"
#include "u_BoardPaintBox.h"
#include "u_ButtonPopup.h"
#include "u_Icons.h"
#include "u_InputQuery.h"
#include "u_Life.h"
#include "u_MainCommands.h"
#include "u_MainGlobals.h"
#include "u_MainMenuTables.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {
// The run intervals in milliseconds, in the order of SpeedItems.
constexpr int32_t SpeedLadder[] = {0, 1, 2, 5, 10, 20, 50, 75, 100, 200, 300, 500, 750, 1000, 2000, 5000};
static_assert(std::size(SpeedLadder) == std::size(SpeedItems));
constexpr int32_t SlowestInterval = 5000;

constexpr TCommandItem Commands[] = {
    {.Name = "cmdRunOnce",
     .Caption = "Run one &cycle",
     .Keys = "Space",
     .Handler = Handle<&TfrmMain::cmdRunOnceClick>,
     .Section = 0,
     .PopupCopy = "cmdRunOnce1",
     .CopyTakesKeys = true,
     .CopyCaption = "One &cycle only"},
    {"cmdRun", "&Run continuously", "Return; Enter", Handle<&TfrmMain::cmdRunClick>, 0, "cmdRun1", true},
    {"cmdRunNCycles", "Run &n cycles", "N", Handle<&TfrmMain::cmdRunNCyclesClick>, 0, "cmdRunNCycles1", true},
};

// Counts a run loop on the stack for as long as it runs, however it is left: a count left
// raised would take every later Run for a restart of a loop that no longer exists.
class TRunLoop {
  public:
    explicit TRunLoop(int32_t& Loops) : Loops(Loops) { ++Loops; }
    ~TRunLoop() { --Loops; }
    TRunLoop(const TRunLoop&) = delete;
    TRunLoop& operator=(const TRunLoop&) = delete;

  private:
    int32_t& Loops;
};
} // namespace

std::span<const TCommandItem> RunCommands() {
    return Commands;
}

void TfrmMain::CreateRunCommands() {
    // Messages are processed by Qt, and a pass with time to spare sleeps until the next
    // generation is due or a message comes. Either way the board shows what was drawn. While
    // the commands are held, keys and clicks stay queued, in their order, until the hold ends.
    QPointer<TBoardPaintBox> Box = pbBoard;
    SetMessageProcessor([Box] {
        if (Box) Box->Flush();
        QCoreApplication::processEvents(CommandsHeld() ? QEventLoop::ExcludeUserInputEvents
                                                       : QEventLoop::AllEvents);
    });
    SetMessageWaiter([Box](int32_t Ms) {
        if (Box) Box->Flush();
        QTimer Wake;
        Wake.setSingleShot(true);
        Wake.setTimerType(Qt::PreciseTimer);
        Wake.start(std::max(Ms, 0));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    SetClock([] { return QTime::currentTime().msecsSinceStartOfDay(); });

    Command("cmdRunFaster", [this] { cmdRunFasterClick(); });
    Command("cmdRunSlower", [this] { cmdRunSlowerClick(); });

    for (size_t I = 0; I < std::size(SpeedItems); ++I) {
        const int32_t Value = SpeedLadder[I];
        Command(SpeedItems[I].PopupName, [this, Value] { cmdSpdClick(Value); });
        Command(SpeedItems[I].MenuName, [this, Value] { cmdSpdClick(Value); });
    }

    auto* Faster = findChild<QToolButton*>("btnRunFaster");
    PopUpOnRightPress(
        NamedMenu("popSpeed"), Faster,
        {Faster, findChild<QToolButton*>("btnRunSlower"), findChild<QToolButton*>("btnSpeedSelect")});
}

void TfrmMain::SetIsRunning(bool Value) {
    Running = Value;
    if (Value && SelDrop && Selection) Selection->SetActive(false);
    const char* Hint = Value ? "Stop" : "Run";
    btnRun->setIcon(MakeIcon(Value ? "btnStop" : "btnRun"));
    btnRun->setText(Hint);
    btnRun->setToolTip(Hint);
    for (QAction* Item : {cmdRun, cmdRun1}) {
        Item->setIcon(btnRun->icon());
        Item->setText(Hint);
    }
    UpdateCursor();
}

void TfrmMain::SetInterval(int32_t Value) {
    // The absolute value, kept within range: the most negative integer has no positive twin.
    Interval = Value == INT32_MIN ? INT32_MAX : std::abs(Value);
    auto* Faster = NamedItem("btnRunFaster");
    auto* Slower = NamedItem("btnRunSlower");
    Faster->setToolTip(QString("Run faster (%1)").arg(Interval));
    Slower->setToolTip(QString("Run slower (%1)").arg(Interval));
    for (size_t I = 0; I < std::size(SpeedItems); ++I)
        NamedItem(SpeedItems[I].PopupName)->setChecked(SpeedLadder[I] == Interval);
    // The buttons follow their menu items.
    NamedItem("cmdRunFaster")->setEnabled(Interval != 0);
    NamedItem("cmdRunSlower")->setEnabled(Interval < SlowestInterval);
    UpdateSttBar(true);
}

void TfrmMain::cmdRunFasterClick() {
    int32_t Value = 0;
    for (int32_t Step : SpeedLadder)
        if (Step < Interval) Value = Step;
    SetInterval(Value);
}

void TfrmMain::cmdRunSlowerClick() {
    int32_t Value = SlowestInterval;
    for (auto Step = std::rbegin(SpeedLadder); Step != std::rend(SpeedLadder); ++Step)
        if (*Step > Interval) Value = *Step;
    SetInterval(Value);
}

void TfrmMain::cmdSpdClick(int32_t Value) {
    SetInterval(Value);
}

// Run starts a run, or stops the one under way.
void TfrmMain::cmdRunClick() {
    SetIsRunning(!Running);
    UpdateSttBar(true);
    ProcessMessages();
    if (!Running) return;
    // Started again from inside the loop of a run that was stopped but has not yet
    // seen it: that loop goes on with the new run, or every stop and start would
    // leave one more loop on the stack.
    if (RunLoops > 0) {
        RunRestarted = true;
        Undo->Snapshot(ueRUN);
        return;
    }
    {
        const TRunLoop Loop(RunLoops);
        RunRestarted = false;
        RunContinuously();
    }
    PlaySoundRes("SND_BLIP01");
}

void TfrmMain::RunContinuously() {
    // Times of day in milliseconds, wide enough for any interval added to them.
    int64_t LastGeneration = 0, Now = 0, LastSnapshot = 0;
    auto StartTimers = [&] {
        LastGeneration = TimeOfDayMs();
        Now = LastGeneration + Interval; // the first generation is due at once
        LastSnapshot = LastGeneration;
    };
    StartTimers();
    Undo->Snapshot(ueRUN);
    while (Running) {
        if (RunRestarted) {
            RunRestarted = false;
            PlaySoundRes("SND_BLIP01"); // the end of the run that was stopped
            StartTimers();
        }
        if (Now - LastGeneration >= Interval) {
            LastGeneration = Now;
            Board->Step(true);
            UpdateSttBar(false);
            if (Life->AutoFit) Board->AutoFit();
            // A count below 1 from the settings store takes no snapshots by generations.
            if (Undo->SnapCycles >= 1 && CycleNumber % Undo->SnapCycles == 0) Undo->Snapshot(ueCYCL);
            if (Now - LastSnapshot >= int64_t{Undo->SnapTime} * 1000) {
                Undo->Snapshot(ueTIME);
                LastSnapshot = TimeOfDayMs();
            }
        }
        if (Board->ChangeCount == 0) {
            SetIsRunning(false);
            UpdateSttBar(true);
        }
        // The time left until the next generation is due, the last one's own time counted.
        const int64_t Spare = Running && Interval > 0 ? Interval - (TimeOfDayMs() - LastGeneration) : 0;
        if (Spare > 0)
            WaitForMessages(static_cast<int32_t>(std::min<int64_t>(Spare, Interval)));
        else
            ProcessMessages();
        Now = TimeOfDayMs();
        if (Now < LastGeneration) LastGeneration = LastSnapshot = Now; // midnight, or the clock set back
    }
}

void TfrmMain::cmdRunOnceClick() {
    SetIsRunning(false);
    UpdateSttBar(true);
    SetIsRunning(true);
    UpdateSttBar(true);
    Undo->Snapshot(ueRUN1);
    ProcessMessages();
    Board->Step(true);
    SetIsRunning(false);
    UpdateSttBar(true);
}

void TfrmMain::cmdRunNCyclesClick() {
    std::string Text = std::to_string(LastNCycles);
    if (!InputQuery("N cycles", "How many cycles (1..n)?", Text)) return;
    const int32_t N = StrToIntDef0(Text);
    if (N <= 0) return;
    LastNCycles = N;
    SetIsRunning(true);
    Undo->Snapshot(ueRUNN);
    ProcessMessages();
    for (int32_t I = 0; Running && I < N;) {
        Board->Step(false);
        ++I;
        if (I % 10 == 0) {
            UpdateSttBar(true);
            ProcessMessages();
            if (Board->ChangeCount == 0) break;
        }
    }
    SetIsRunning(false);
    PlaySoundRes("SND_BLIP01");
    Board->Redraw(rfAll);
}

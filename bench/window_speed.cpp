// Generations per second that the main window shows while a soup runs at speed 0,
// beside the same generations computed and drawn on a canvas of the same size with
// no window. Run it on a display (xvfb-run works): tessra_window_speed [generations]
#include "BenchSupport.h"
#include "VerView.h"
#include "u_Application.h"
#include "u_Main.h"
#include "u_MainGlobals.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {
constexpr int32_t Warmup = 10;

// Counts the paint box's paints, to show that the generations were painted too.
struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// Life 23/3 with two states on a 1500 x 1500 torus, half of its cells alive, at cell size 1.
void Soup() {
    Board->Clear(false);
    Board->SetMaxColors(2);
    Board->SetSize(1500);
    Board->Wrap = true;
    FillSoup(50);
    Board->SetCellSize(1);
    Board->CenterViewOn(0, 0, false);
    Board->Redraw(rfAll);
}

// Runs the soup in a maximised window, then the same generations with no window.
void Measure(int32_t Generations) {
    TfrmMain Main;
    frmMain = &Main;
    Main.showMaximized();
    QElapsedTimer Settle;
    Settle.start();
    while (!Main.Started())
        QCoreApplication::processEvents();
    // Without a window manager nothing maximises: the window takes the screen itself.
    const QRect Screen = Main.screen()->availableGeometry();
    if (Main.frameGeometry().width() < Screen.width()) {
        Main.setWindowState(Qt::WindowNoState);
        Main.setGeometry(Screen);
    }
    while (Settle.elapsed() < 500)
        QCoreApplication::processEvents();
    Main.SetInterval(0);
    Soup();

    QElapsedTimer Clock;
    qint64 WindowMs = 0;
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, [&] {
        if (CycleNumber >= Warmup && !Clock.isValid()) Clock.start();
        if (CycleNumber >= Warmup + Generations && Main.IsRunning()) {
            WindowMs = Clock.elapsed();
            Main.SetIsRunning(false);
        }
    });
    Watch.start(1);
    const int32_t Shown = Main.BoardWidth(), High = Main.BoardHeight();
    TPaintCounter Counter;
    Main.findChild<QWidget*>("pbBoard")->installEventFilter(&Counter);
    Main.cmdRunClick();
    const double WindowRate = 1000.0 * Generations / WindowMs;

    // The same generations drawn on a canvas of the paint box's size.
    THeadlessServices Headless;
    TCanvas Canvas;
    TBenchEngine::ShowBoardOn(Headless, Canvas, Shown, High);
    SetMainForm(&Headless);
    Soup();
    for (int32_t I = 0; I < Warmup; ++I)
        Board->Step(true);
    QElapsedTimer Plain;
    Plain.start();
    for (int32_t I = 0; I < Generations; ++I)
        Board->Step(true);
    const double PlainRate = 1000.0 * Generations / Plain.elapsed();
    SetMainForm(&Main);

    std::printf("paint box %dx%d, %d generations after %d\n", Shown, High, Generations, Warmup);
    std::printf("window:    %.1f generations/s, %d paints of the board\n", WindowRate, Counter.Paints);
    std::printf("no window: %.1f generations/s\n", PlainRate);
    std::printf("ratio:     %.0f%%\n", 100.0 * WindowRate / PlainRate);
}
} // namespace

int main(int argc, char** argv) {
    const int32_t Generations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    LoadVersionBlock();
    // The window keeps its settings and files in a folder of this run, never the user's.
    char Folder[] = "/tmp/tessra-speed-XXXXXX";
    if (!mkdtemp(Folder)) return 1;
    setenv("XDG_CONFIG_HOME", Folder, 1);
    setenv("XDG_DATA_HOME", Folder, 1);
    setenv("TESSRA_NO_FILE_TYPES", "1", 1);
    {
        int Argc = 1; // the window would open any further argument as a pattern file
        TApplication App(Argc, argv);
        QApplication::setOrganizationName("Quenta");
        QApplication::setApplicationName("Tessra");
        Measure(Generations);
    }
    std::filesystem::remove_all(Folder);
    return 0;
}

// A started main window for the tests of the board: the sounds it asked for, its
// board in pixels, and the message processing, clock and input query put back after
// every test.
#pragma once

#include "UiFixture.h"

#include "MessageLoop.h"
#include "u_Board.h"
#include "u_InputQuery.h"
#include "u_MainGlobals.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <QTest>

#include <string>
#include <vector>

// The sounds are the start-up's to play; the window here only lists them.
class TRecordingMain : public TfrmMain {
  public:
    std::vector<std::string> Played;
    void PlaySoundRes(const std::string& Name) override { Played.push_back(Name); }
};

class BoardTest : public MainWindowTest {
  protected:
    TRecordingMain* Window = nullptr;
    QWidget* Box = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        Start<TRecordingMain>();
        Window = static_cast<TRecordingMain*>(Main.get());
        Box = Find<QWidget>("pbBoard");
        Board->CenterViewOn(0, 0, true);
    }
    void TearDown() override {
        SetMessageProcessor({});
        SetMessageWaiter({});
        SetClock({});
        SetInputQuery({});
        MainWindowTest::TearDown();
    }

    // The pixel one right and one down from the cell's top-left corner.
    static QPoint At(int32_t X, int32_t Y) {
        return {(X - Board->ViewLeft) * Board->CellSize + 1, (Y - Board->ViewTop) * Board->CellSize + 1};
    }
    void Press(QPoint P, Qt::KeyboardModifiers Keys = {}, Qt::MouseButton Button = Qt::LeftButton) {
        QTest::mousePress(Box, Button, Keys, P);
    }
    // A move with a button held.
    void Drag(QPoint P, Qt::KeyboardModifiers Keys = {}) {
        QTest::mouseEvent(QTest::MouseMove, Box, Qt::NoButton, Keys, P);
    }
    void Release(QPoint P, Qt::KeyboardModifiers Keys = {}, Qt::MouseButton Button = Qt::LeftButton) {
        QTest::mouseRelease(Box, Button, Keys, P);
    }
    void Click(QPoint P, Qt::KeyboardModifiers Keys = {}) { QTest::mouseClick(Box, Qt::LeftButton, Keys, P); }

    static void Live(std::initializer_list<TPoint> Cells, TCellState State = 1) {
        for (const TPoint& C : Cells)
            Board->SetCell(C.X, C.Y, State);
    }
};

// The lattice and its view: storage, the generation step, the compiled rule,
// the drawing of the board and the view navigation.
#pragma once

#include "u_Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One 10 x 10 block of the lattice. Cells are indexed [x offset][y offset].
class TBlob {
  public:
    uint8_t Count = 0; // cells whose state is not 0
    TCellState Cells[10][10] = {};

    void Clear();
    TCellState GetCell(int32_t I, int32_t J) const { return Cells[I][J]; }
};

// A Weighted Life table over the sums -2048..2048; sums outside it are never listed.
class TSumTable {
  public:
    static constexpr int32_t Lowest = -2048;
    static constexpr int32_t Highest = 2048;

    bool Contains(int32_t Sum) const { return Sum >= Lowest && Sum <= Highest && Values[Sum - Lowest]; }
    void Set(int32_t Sum, bool On) {
        if (Sum >= Lowest && Sum <= Highest) Values[Sum - Lowest] = On;
    }
    void ClearAll() { Values.fill(false); }

  private:
    std::array<bool, Highest - Lowest + 1> Values{};
};

// Indices of TBoard::Weights.
enum TWeightIndex : int32_t { wNW = 0, wNN, wNE, wWW, wME, wEE, wSW, wSS, wSE, WeightCount };

using TRedrawFlags = uint8_t;
constexpr TRedrawFlags rfView = 1;   // background, grid and edge lines
constexpr TRedrawFlags rfCells = 2;  // the live cells
constexpr TRedrawFlags rfBounds = 4; // with rfCells: rebuild CellBox from the cells drawn
constexpr TRedrawFlags rfAll = rfView | rfCells | rfBounds;

// The cell sizes in pixels that zooming, the cell-size commands and best fit offer.
constexpr std::array<int32_t, 12> CellSizeLadder = {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 17, 21};

// The virtual key codes that TBoard::Pan answers to.
constexpr uint16_t vkPageUp = 33;
constexpr uint16_t vkPageDown = 34;
constexpr uint16_t vkEnd = 35;
constexpr uint16_t vkHome = 36;
constexpr uint16_t vkLeft = 37;
constexpr uint16_t vkUp = 38;
constexpr uint16_t vkRight = 39;
constexpr uint16_t vkDown = 40;

class TStepPlanes;

class TBoard {
  public:
    // Block indices run from -1 to BlockLimit; -1 and everything above LastBlock stay empty.
    static constexpr int32_t BlockLimit = 150;
    static constexpr int32_t BlockSpan = BlockLimit + 2;

    int32_t MinCoord = 0;
    int32_t MaxCoord = 0;
    int32_t LastBlock = 0;
    int32_t CellSize = 0;
    TCellShape CellShape = 0;
    int32_t ViewLeft = 0;
    int32_t ViewTop = 0;
    int32_t ViewCols = 0;
    int32_t ViewRows = 0;
    int32_t Population = 0;
    int32_t ChangeCount = 0;
    uint16_t SurviveSet = (1u << 2) | (1u << 3);
    uint16_t BirthSet = 1u << 3;
    std::string RuleText = "23/3";
    int32_t MaxPopulation = 0;
    int64_t MaxPopulationGen = 0; // as wide as CycleNumber
    int32_t MaxColors = 0;
    int32_t MaxBestFitCellSize = 0;
    bool Wrap = false;
    bool ShowGrid = false;
    bool ShowBoldLines = false;
    int32_t BoldLinesStep = 0;
    std::array<int32_t, 9> StateCounts{}; // [state]; index 0 unused
    std::array<int32_t, WeightCount> Weights{1, 1, 1, 1, 0, 1, 1, 1, 1};
    TSumTable SurviveSums;
    TSumTable BirthSums;
    bool WeightedHistory = false;
    std::string WeightedRuleText;

    TBoard();
    virtual ~TBoard();
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;

    // The block at column BI and row BJ, both -1..BlockLimit. Cells are written only through
    // SetCell and ClearCells, which keep the step's planes in step with the blocks.
    TBlob& Block(int32_t BI, int32_t BJ) { return Blocks[(BI + 1) * BlockSpan + (BJ + 1)]; }
    const TBlob& Block(int32_t BI, int32_t BJ) const { return Blocks[(BI + 1) * BlockSpan + (BJ + 1)]; }

    // --- Storage (u_Board.cpp) ---
    void Initialize();
    void SetSize(int32_t Size);
    // The side that SetSize gives a request of Size.
    static int32_t SideFor(int32_t Size);
    int32_t GetSize() const { return MaxCoord - MinCoord + 1; }
    bool InBoard(int32_t X, int32_t Y) const {
        return X >= MinCoord && X <= MaxCoord && Y >= MinCoord && Y <= MaxCoord;
    }
    void ClampToBoard(int32_t& X, int32_t& Y) const;
    void CellToBlock(int32_t X, int32_t Y, int32_t& BI, int32_t& BJ) const;
    void SetCell(int32_t X, int32_t Y, TCellState State);
    TCellState GetCell(int32_t X, int32_t Y) const;
    void CycleCell(int32_t X, int32_t Y);
    bool Clear(bool Ask);
    void ClearCells();
    void RecomputeBounds(bool InOldBox);
    TRect PatternRect() const;
    void CropTo(const TRect& Rect);
    void RandomFill(int32_t Percent);
    void RandomizeStates(int32_t Count);
    void SetMaxColors(int32_t Count);

    // --- Generation step (u_BoardStep.cpp) ---
    void Step(bool Draw);
    bool BlockIsActive(int32_t BI, int32_t BJ) const;
    // The next generation's change lists, not applied, and a block with its ring of neighbours
    // copied into WorkWindow: these two serve only the tests' reference step, cell by cell.
    void ComputeNextGeneration();
    void LoadWindow(int32_t BI, int32_t BJ);
    void UpdateMaxPopulation();

    // --- Rule text (u_BoardRule.cpp) ---
    void SetRuleString(const std::string& Rule);
    std::string GetRuleString() const;

    // --- Drawing (u_BoardDraw.cpp) ---
    void Redraw(TRedrawFlags Flags);
    void DrawCell(int32_t X, int32_t Y, TCellState State, bool SetColour);
    void DrawLine(TPoint P1, TPoint P2, TCellState State, bool Inclusive, bool Draw);
    void OutlineRect(const TRect& R);
    void ShowSelectionFrame(const TRect& R, bool Show);

    // --- View navigation (u_BoardView.cpp) ---
    void PixelToCell(int32_t PX, int32_t PY, int32_t& X, int32_t& Y) const;
    void CellToPixel(int32_t X, int32_t Y, int32_t& PX, int32_t& PY) const;
    void SetViewOrigin(TPoint P);
    void CenterViewOn(int32_t X, int32_t Y, bool Repaint);
    void CenterPattern(bool Repaint);
    void MovePattern(int32_t DX, int32_t DY, bool Repaint);
    void MoveToOrigin();
    void SetCellShape(TCellShape Shape, bool Repaint);
    TCellShape GetCellShape() const { return CellShape; }
    void NextCellShape();
    void SetCellSize(int32_t Size);
    void ZoomIn(bool Repaint);
    void ZoomOut(bool Repaint);
    void ZoomAtCell(int32_t X, int32_t Y, bool Inward, bool Repaint);
    void FitPattern(bool Repaint);
    void AutoFit();
    void Pan(uint16_t Key, int32_t Step);
    void SetMaxBestFitCellSize(int32_t Size);

  private:
    std::unique_ptr<TBlob[]> Blocks;     // BlockSpan x BlockSpan, column-major
    std::unique_ptr<TStepPlanes> Planes; // the cells again, as bit planes for the step

    void GrowBoxes(int32_t X, int32_t Y, int32_t BI, int32_t BJ); // (X, Y) lies in block (BI, BJ)
    // The next generation into the change lists; with Apply also written to the lattice.
    void Generate(bool Apply);
};

extern TBoard* Board;

extern TColor BackColor;
extern TColor GridColor;
extern TColor GridBoldColor;
extern std::array<TColor, 9> CellColors; // [state]; index 0 unused

extern TRect CellBox;  // the live cells; may be larger after deaths
extern TRect BlockBox; // block columns and rows that received a live cell

// The generation step's working storage. WorkWindow serves only the tests' reference step
// (TBoard::LoadWindow).
extern uint8_t WorkWindow[12][12]; // [x][y]: the block at 1..10 with its ring at 0 and 11
extern std::array<std::vector<TCellRec>, 9> ChangeLists; // by new state; entries from index 0
extern std::array<int32_t, 9> ChangeCounts;

// The selection frame drawn in XOR mode.
extern bool FrameDrawn;
extern TRect LastFrameRect;
extern TColor LastFrameColor;

// The pattern reader and writer: the cells read from a file with the values the
// file carries, the raw text lines, and the options of the own format's writer.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <string>
#include <vector>

// The reader that the first line of a text names.
enum class TPatternFormat { None, Tvx, Life105, Life106, Rle, Tsq };

class TInOut {
  public:
    std::vector<TCellRec> Cells; // entry 0 stays empty; 1..CellCount hold the cells read
    int32_t CellCount = 0;
    TGameType GameType = 0;
    std::string Rule;
    std::vector<std::string> Description;
    int32_t Speed = 0; // the values below are -1 when the file carries none
    int32_t BoardWidth = 0;
    int32_t BoardHeight = 0;
    int32_t Wrap = 0;
    int32_t CColors = 0;
    std::vector<std::string> Lines; // the lines read, or the lines to be written
    bool SaveSpeed = false;
    bool SaveBSize = false;
    bool SaveWrap = false;
    bool SaveCColors = false;

    // --- Buffer, opening and detection (u_InOut.cpp) ---
    // Appends a cell; one that a cell record cannot hold is dropped, never wrapped around.
    void AddCell(int32_t X, int32_t Y, TCellState State);
    // Appends Count cells in a row from (X, Y) rightward.
    void AddCells(int32_t X, int32_t Y, int32_t Count, TCellState State);
    TRect MinRectangle() const;
    static std::string GetAllFilter();
    bool OpenLifeFile(std::string FileName, bool AsNew, bool ShowErrors, bool FromList);
    bool ReadFileLines(const std::string& FileName, bool ShowErrors);
    bool ParseLines();

    // --- Life 1.05 and Life 1.06 (u_InOutLife.cpp) ---
    bool ReadLife105Lines();
    bool ReadLife106Lines();

    // --- RLE (u_InOutRLE.cpp) ---
    bool ReadRleLines();

    // --- Own formats and the run routines (u_InOutOwn.cpp) ---
    bool ReadTvxLines();
    void WriteTvxLines(const TRect& Rect, bool FromBoard);
    bool ReadTsqLines();
    void WriteTsqLines(const TRect& Rect);
    static std::string FormatRun(int32_t Count, char Ch);
    void AppendRun(std::string& Line, const std::string& Prefix, char Ch, int32_t& Count);

    // --- ProLife (u_InOutProLife.cpp) ---
    bool ReadProLifeFile(const std::string& FileName);

  private:
    bool Opening = false; // an open is under way; see OpenLifeFile

    void ClearBuffer();
    void ResetFileValues();
    bool ReadFormat(TPatternFormat Format);
    bool ReadWithFallback();
    bool ApplyCells(const std::string& FileName, bool AsNew);
    void ApplyAsNew(const std::string& FileName, const TRect& R);
    void ApplyAsInsert(const TRect& R);
};

// The reader picked by the first non-empty line of Lines, before any fallback.
TPatternFormat DetectFormat(const std::vector<std::string>& Lines);

// A run count with one more digit, and a position moved on by a count. Both stop at the
// 32-bit limits instead of overflowing; a cell that far out is dropped by AddCell anyway.
int32_t AddDigit(int32_t Count, char Digit);
int32_t Advance(int32_t Pos, int32_t Count);

extern TInOut* InOut;

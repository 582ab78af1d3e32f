// The pattern reader and writer: the cells read from a file with the values the
// file carries, the raw text lines, and the options of the own format's writer.
#pragma once

#include "u_TextLines.h"
#include "u_Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The reader that the first line of a text names.
// Macrocell is the format of Golly's .mc files, which no reader takes.
enum class TPatternFormat { None, Tvx, Life105, Life106, Rle, Tsq, Macrocell };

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
    TTextLines Lines; // the lines read, or the lines to be written
    bool SaveSpeed = false;
    bool SaveBSize = false;
    bool SaveWrap = false;
    bool SaveCColors = false;

    // --- Buffer, opening and detection (u_InOut.cpp) ---
    // Appends a cell. Of a pattern larger than the largest board shows, or lying farther out
    // than a cell record holds, only the cells that board shows of it are kept (see ReadBounded).
    void AddCell(int32_t X, int32_t Y, TCellState State);
    // Appends Count cells in a row from (X, Y) rightward.
    void AddCells(int32_t X, int32_t Y, int32_t Count, TCellState State);
    // The extent of the pattern read, also of the cells not kept.
    TRect MinRectangle() const;
    static std::string GetAllFilter();
    bool OpenLifeFile(std::string FileName, bool AsNew, bool ShowErrors, bool FromList);
    bool ReadFileLines(const std::string& FileName, bool ShowErrors);
    bool ParseLines();

    // --- Life 1.05 and Life 1.06 (u_InOutLife.cpp) ---
    bool ReadLife105Lines();
    bool ReadLife106Lines();
    void WriteLife105Lines(const TRect& Rect, bool FromBoard);
    void WriteLife106Lines(const TRect& Rect);

    // --- RLE (u_InOutRLE.cpp) ---
    bool ReadRleLines();
    void WriteRleLines(const TRect& Rect, bool FromBoard);

    // --- Own formats and the run routines (u_InOutOwn.cpp) ---
    bool ReadTvxLines();
    void WriteTvxLines(const TRect& Rect, bool FromBoard);
    bool ReadTsqLines();
    void WriteTsqLines(const TRect& Rect);
    static std::string FormatRun(int32_t Count, char Ch);
    void AppendRun(std::string& Line, const std::string& Prefix, char Ch, int32_t& Count);

    // --- ProLife (u_InOutProLife.cpp) ---
    bool ReadProLifeFile(const std::string& FileName);

    // --- Saving (u_InOutSave.cpp) ---
    // FileType: 0 automatic, 1 RLE, 2 TSQ, 3 Life 1.05, 4 Life 1.06, 5 TVX. FileName
    // returns the name written, whose extension types 2 and 5 change.
    void SaveFile(std::string& FileName, uint8_t FileType);
    // The name that SaveFile writes for FileName and FileType.
    std::string SavedFileName(const std::string& FileName, uint8_t FileType) const;

    // --- The clipboard (u_InOutClipboard.cpp) ---
    bool PutRectOnClipboard(const TRect& Rect);
    bool GetFromClipboard();
    void OpenFromClipboard();

  private:
    bool Opening = false;      // an open is under way; see OpenLifeFile
    bool EmptyPattern = false; // the text read is a pattern of the own writers without a cell

    // The buffer never holds more cells than the largest board shows (see ReadBounded): a
    // read stores every cell, or measures the pattern, or stores only the cells in Window.
    enum class TStore { All, Measure, Window };
    TStore Store = TStore::All;
    int64_t CellsSeen = 0;  // the cells the readers gave, stored or not
    TRect Extent;           // of every cell seen, once measured
    TRect Window;           // what the largest board shows of that pattern
    TPoint Origin;          // a cell is stored less this point: the window's centre, else 0 0
    bool ShownAsNew = true; // the window of a new board is centred, that of an insert is not
    void StoreCell(int32_t X, int32_t Y, TCellState State);
    void Measure(int32_t X, int32_t Y);
    // Runs Read, a reader that appends to the buffer, so that the buffer stays within bounds.
    bool ReadBounded(const std::function<bool()>& Read);
    bool ReadDetected(); // the reader of the first line, then the fallback

    void ClearBuffer();
    void ResetFileValues();
    bool ReadFormat(TPatternFormat Format);
    static std::string RuleLine();             // "#N" or "#R " and the rule, for both Life formats
    static bool IsWideLife(const TRect& Rect); // a Life pattern this wide is written as RLE
    bool ReadWithFallback();
    bool ApplyCells(const std::string& FileName, bool AsNew);
    void ApplyAsNew(const std::string& FileName, const TRect& R);
    void ApplyAsInsert(const TRect& R);
    // The side of the board that the buffer of extent R opens on as a new board.
    int32_t NewBoardSize(const TRect& R) const;
    // What a stored cell is moved by to its place on a new board, or inserted.
    TPoint NewBoardShift(const TRect& R) const;
    TPoint InsertShift(const TRect& R) const;
    // Whether any stored cell, moved by Shift, lies on a board of side Side.
    bool AnyCellLands(int32_t Side, TPoint Shift) const;
    // The buffer as the floating cells, their top-left Margin cells into the view.
    void FloatCells(const TRect& R, int32_t Margin);
};

// The reader picked by the first non-empty line of Lines, before any fallback.
TPatternFormat DetectFormat(const TTextLines& Lines);

// A run count with one more digit, and a position moved on by a count. Both stop at the
// 32-bit limits instead of overflowing; a cell that far out is dropped by AddCell anyway.
int32_t AddDigit(int32_t Count, char Digit);
int32_t Advance(int32_t Pos, int32_t Count);

// L from its 1-based position Pos on, or empty.
inline std::string TextFrom(const std::string& L, std::size_t Pos) {
    return Pos - 1 < L.size() ? L.substr(Pos - 1) : "";
}

// The text of a description line "#D text" (or "#C text"): from its 3rd character on, less
// the one blank that the writers put after the keyword.
std::string KeywordDescription(const std::string& L);

// The description's lines as the writers write them: a line end inside a line starts a line
// of its own, and byte 26 and NUL, on which a reader would end the text or refuse the file,
// are written as blanks.
std::vector<std::string> WrittenDescriptionLines();

// The cell on which a pattern of extent R is centred when it opens as a new board.
TPoint PatternCentre(const TRect& R);

// From the last "." of the file's own name on, or empty.
std::string FileExtension(const std::string& FileName);

// The cell that a writer puts at board cell (X, Y) of Rect: the board's own, or the
// floating selection's at the same place relative to Rect's top-left.
TCellState WrittenCell(const TRect& Rect, bool FromBoard, int32_t X, int32_t Y);

extern TInOut* InOut;

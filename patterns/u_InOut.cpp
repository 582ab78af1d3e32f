#include "u_InOut.h"

#include "BusyCursor.h"
#include "MessageBox.h"
#include "uKVStrings.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_Selection.h"
#include "u_TextFile.h"
#include "u_Undo.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>

TInOut* InOut = nullptr;

namespace {
constexpr char Filter[] = "All Life formats|*.life;*.lif;*.l;*.rle;*.plf;*.tvx;*.tsq|"
                          "Life 1.05,1.06 files (*.LIF, *.LIFE)|*.life;*.lif|"
                          "RLE files (*.RLE)|*.rle|"
                          "dbLife files (*.L)|*.l|"
                          "ProLife (*.PLF)|*.plf|"
                          "Tessra files (*.TVX, *.TSQ)|*.tvx;*.tsq|"
                          "All files (*.*)|*.*";

void ShowWarning(const std::string& Text) {
    ShowMessageBox(Text, "Warning", TMsgIcon::Warning, TMsgButtons::Ok);
}

// Up to and including the last separator, or empty.
std::string FileFolder(const std::string& FileName) {
    const std::size_t P = FileName.find_last_of('/');
    return P == std::string::npos ? std::string() : FileName.substr(0, P + 1);
}

// The buffer holds at most as many cells as the largest board shows.
constexpr int32_t LargestBoard = 1500;
constexpr int32_t MaxBufferCells = LargestBoard * LargestBoard;
// The pattern outgrows the buffer as it is read: more cells than it holds, or a cell
// farther out than a cell record holds.
struct TBufferOutgrown {};

int32_t ClampTo32(int64_t V) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool InCellRange(int64_t V) {
    return V >= std::numeric_limits<int16_t>::min() && V <= std::numeric_limits<int16_t>::max();
}

std::string UpperCase(std::string Text) {
    for (char& C : Text)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

TTextLines::TIterator FirstNonEmpty(const TTextLines& Lines) {
    return std::find_if(Lines.begin(), Lines.end(), [](std::string_view L) { return !L.empty(); });
}

// The header lines that the program's own writers begin a text with. A text that begins with
// one and holds no cell is an empty pattern (a board saved empty), not a failed read.
bool BeginsWithOwnHeader(const TTextLines& Lines) {
    const auto First = FirstNonEmpty(Lines);
    if (First == Lines.end()) return false;
    const std::string T = Trim(*First);
    for (const char* Header : {"#Tessra 1.0", "#Life 1.05", "#Life 1.06", "// Pallum data file"})
        if (StartsText(T, Header)) return true;
    // The RLE header "x = 3, y = 3": a small x and its equals sign.
    return T.size() >= 2 && T[0] == 'x' && Trim(T.substr(1)).starts_with('=');
}

// Sets a flag for the lifetime of the guard, also when an error leaves early.
class TFlagGuard {
  public:
    explicit TFlagGuard(bool& Flag) : Flag(Flag) { Flag = true; }
    ~TFlagGuard() { Flag = false; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

  private:
    bool& Flag;
};
} // namespace

std::string FileExtension(const std::string& FileName) {
    const std::size_t P = FileName.find_last_of("./");
    return P != std::string::npos && FileName[P] == '.' ? FileName.substr(P) : std::string();
}

std::string KeywordDescription(const std::string& L) {
    std::string D = TextFrom(L, 3);
    if (!D.empty() && D[0] == ' ') D.erase(0, 1);
    return D;
}

std::vector<std::string> WrittenDescriptionLines() {
    std::vector<std::string> Written;
    for (std::string D : DescriptionLines) {
        std::replace_if(
            D.begin(), D.end(), [](char C) { return C == '\0' || C == '\x1a'; }, ' ');
        if (D.empty()) Written.push_back(D);
        for (std::string_view Line : TTextLines::FromText(std::move(D)))
            Written.emplace_back(Line);
    }
    return Written;
}

TCellState WrittenCell(const TRect& Rect, bool FromBoard, int32_t X, int32_t Y) {
    return FromBoard ? Board->GetCell(X, Y) : Selection->GetCellVal({X - Rect.Left, Y - Rect.Top});
}

int32_t AddDigit(int32_t Count, char Digit) {
    const int64_t N = int64_t{Count} * 10 + (Digit - '0');
    return static_cast<int32_t>(std::min<int64_t>(N, std::numeric_limits<int32_t>::max()));
}

int32_t Advance(int32_t Pos, int32_t Count) {
    const int64_t P = int64_t{Pos} + Count;
    return static_cast<int32_t>(
        std::clamp<int64_t>(P, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void TInOut::AddCell(int32_t X, int32_t Y, TCellState State) {
    ++CellsSeen;
    if (Store == TStore::Measure) {
        Measure(X, Y);
    } else if (Store == TStore::All) {
        if (!InCellRange(X) || !InCellRange(Y)) throw TBufferOutgrown();
        StoreCell(X, Y, State);
    } else if (X >= Window.Left && X <= Window.Right && Y >= Window.Top && Y <= Window.Bottom) {
        StoreCell(X, Y, State);
    }
}

void TInOut::AddCells(int32_t X, int32_t Y, int32_t Count, TCellState State) {
    if (Count < 1) return;
    const int32_t Last = ClampTo32(int64_t{X} + Count - 1);
    if (Store == TStore::All) {
        if (!InCellRange(X) || !InCellRange(Last)) throw TBufferOutgrown();
        for (int32_t I = X; I <= Last; ++I)
            AddCell(I, Y, State);
        return;
    }
    // A large pattern: the run is counted and measured whole, and only its part in the
    // window is stored.
    CellsSeen += int64_t{Last} - X + 1;
    if (Store == TStore::Measure) {
        Measure(X, Y);
        Measure(Last, Y);
        return;
    }
    if (Y < Window.Top || Y > Window.Bottom) return;
    for (int32_t I = std::max(X, Window.Left), To = std::min(Last, Window.Right); I <= To; ++I)
        StoreCell(I, Y, State);
}

void TInOut::StoreCell(int32_t X, int32_t Y, TCellState State) {
    if (CellCount == MaxBufferCells) throw TBufferOutgrown();
    ++CellCount;
    if (static_cast<int32_t>(Cells.size()) - 1 < CellCount) Cells.resize(CellCount + 100);
    Cells[CellCount] = {static_cast<int16_t>(X - Origin.X), static_cast<int16_t>(Y - Origin.Y), State};
}

void TInOut::Measure(int32_t X, int32_t Y) {
    Extent.Left = std::min(Extent.Left, X);
    Extent.Right = std::max(Extent.Right, X);
    Extent.Top = std::min(Extent.Top, Y);
    Extent.Bottom = std::max(Extent.Bottom, Y);
}

bool TInOut::ReadBounded(const std::function<bool()>& Read) {
    try {
        return Read();
    } catch (const TBufferOutgrown&) {
    }
    // More cells than the largest board shows: the text is read again to measure the pattern,
    // and once more to keep only the cells that the board can show of it where it is laid.
    const auto Again = [&](TStore Mode, TPoint CellsOrigin) {
        ClearBuffer();
        ResetFileValues();
        Store = Mode;
        Origin = CellsOrigin;
        return Read();
    };
    Extent = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
              std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    Again(TStore::Measure, {});
    // A new board is centred on the pattern; an insert starts at its top-left corner.
    const TPoint C = ShownAsNew ? PatternCentre(Extent)
                                : TPoint{ClampTo32(int64_t{Extent.Left} + LargestBoard / 2),
                                         ClampTo32(int64_t{Extent.Top} + LargestBoard / 2)};
    Window = {ClampTo32(int64_t{C.X} - LargestBoard / 2), ClampTo32(int64_t{C.Y} - LargestBoard / 2),
              ClampTo32(int64_t{C.X} + LargestBoard / 2 - 1), ClampTo32(int64_t{C.Y} + LargestBoard / 2 - 1)};
    // Only repeated cells can fill the buffer now; that read stops like the first. The cells are
    // kept around the window's centre, so that a record holds them wherever the pattern lies.
    return Again(TStore::Window, C);
}

TPoint PatternCentre(const TRect& R) {
    // Division truncates toward zero, as the pattern's placement always has.
    return {static_cast<int32_t>((int64_t{R.Left} + R.Right + 1) / 2),
            static_cast<int32_t>((int64_t{R.Top} + R.Bottom + 1) / 2)};
}

TRect TInOut::MinRectangle() const {
    if (Store == TStore::Window) return Extent; // the buffer holds only part of the pattern
    if (CellCount < 1) return {Board->MaxCoord, Board->MaxCoord, Board->MinCoord, Board->MinCoord};
    TRect R{Cells[1].x, Cells[1].y, Cells[1].x, Cells[1].y};
    for (int32_t I = 2; I <= CellCount; ++I) {
        const TCellRec& C = Cells[I];
        R.Left = std::min<int32_t>(R.Left, C.x);
        R.Right = std::max<int32_t>(R.Right, C.x);
        R.Top = std::min<int32_t>(R.Top, C.y);
        R.Bottom = std::max<int32_t>(R.Bottom, C.y);
    }
    return R;
}

std::string TInOut::GetAllFilter() {
    return Filter;
}

void TInOut::ClearBuffer() {
    Cells.clear();
    CellCount = 0;
    CellsSeen = 0;
    Store = TStore::All;
    Origin = {};
    EmptyPattern = false;
}

void TInOut::ResetFileValues() {
    Description.clear();
    GameType = gtLife;
    Rule = "23/3";
    Speed = -1;
    BoardWidth = -1;
    BoardHeight = -1;
    Wrap = -1;
    CColors = -1;
}

bool TInOut::OpenLifeFile(std::string FileName, bool AsNew, bool ShowErrors, bool FromList) {
    // The OPEN snapshot lets other commands run before the cells are applied; a second
    // open then would share this buffer and these file values, so it is refused.
    if (Opening) return false;
    TFlagGuard Guard(Opening);
    ClearBuffer();
    ResetFileValues();
    ShownAsNew = AsNew;
    bool Result = false;
    std::exception_ptr Error;
    {
        TBusyCursor Busy;
        try {
            if (FromList || ReadFileLines(FileName, ShowErrors)) ReadWithFallback();
        } catch (const TBufferOutgrown&) {
            ClearBuffer();
        } catch (const std::bad_alloc&) {
            // A text too large for the memory at hand is a file that could not be loaded.
            ClearBuffer();
            Lines.clear();
        } catch (...) {
            // A half-read file is not applied: the failed-load warning comes first, then the error.
            Error = std::current_exception();
            ClearBuffer();
        }
        try {
            Result = ApplyCells(FileName, AsNew);
        } catch (...) {
            ClearBuffer();
            throw;
        }
        ClearBuffer();
    }
    if (Error) std::rethrow_exception(Error);
    if (Result) MainForm().PlaySoundRes(AsNew ? "SND_OPEN" : "SND_DROP");
    MainForm().ShowDescriptionHint();
    return Result;
}

bool TInOut::ApplyCells(const std::string& FileName, bool AsNew) {
    // An empty pattern opens as an empty board; inserted, it has nothing to place. A pattern
    // whose cells all fall off the board where it is laid is no more use than a failed read.
    const TRect R = MinRectangle();
    const bool Placed = CellsSeen > 0 && (AsNew ? AnyCellLands(NewBoardSize(R), NewBoardShift(R))
                                                : AnyCellLands(Board->GetSize(), InsertShift(R)));
    if (!Placed && !(AsNew && EmptyPattern)) {
        ShowWarning("File \n[" + FileName + "]\n could not be loaded :(");
        return false;
    }
    Undo->Snapshot(ueOPEN);
    if (AsNew)
        ApplyAsNew(FileName, R);
    else
        ApplyAsInsert(R);
    Board->Redraw(rfView | rfCells);
    return true;
}

void TInOut::ApplyAsNew(const std::string& FileName, const TRect& R) {
    Board->Clear(false);
    Life->SetGameType(GameType);
    Board->SetRuleString(Rule);
    if (Speed >= 0) MainForm().SetInterval(Speed);
    Board->SetSize(NewBoardSize(R));
    if (Wrap >= 0) Board->Wrap = Wrap != 0;
    if (CColors >= 1) Board->SetMaxColors(CColors);
    MainForm().SetFileName(FileName, true);
    MainForm().SetLastDir(FileFolder(FileName));
    MainForm().AddRecentFile(FileName);
    const TPoint Shift = NewBoardShift(R);
    for (int32_t I = 1; I <= CellCount; ++I)
        Board->SetCell(ClampTo32(int64_t{Cells[I].x} + Shift.X), ClampTo32(int64_t{Cells[I].y} + Shift.Y),
                       Cells[I].State);
    DescriptionLines = Description;
    if (OpenAction == 1)
        Board->CenterPattern(false);
    else if (OpenAction == 2)
        Board->FitPattern(false);
    if (Undo->ResetOnNew) Undo->Clear();
    PatternModified = false;
    MainForm().ShowFormCaption();
}

int32_t TInOut::NewBoardSize(const TRect& R) const {
    if (BoardWidth >= 1 && BoardHeight >= 1) return TBoard::SideFor(std::max(BoardWidth, BoardHeight));
    const int32_t Wanted =
        CellsSeen > 0 ? ClampTo32(std::max(int64_t{R.Right} - R.Left, int64_t{R.Bottom} - R.Top) + 400) : 0;
    return std::max(Board->GetSize(), TBoard::SideFor(Wanted));
}

TPoint TInOut::NewBoardShift(const TRect& R) const {
    const TPoint C = PatternCentre(R);
    return {ClampTo32(int64_t{Origin.X} - C.X), ClampTo32(int64_t{Origin.Y} - C.Y)};
}

TPoint TInOut::InsertShift(const TRect& R) const {
    return {ClampTo32(int64_t{Board->MinCoord} - R.Left + Origin.X),
            ClampTo32(int64_t{Board->MinCoord} - R.Top + Origin.Y)};
}

bool TInOut::AnyCellLands(int32_t Side, TPoint Shift) const {
    const int64_t Min = -(Side / 2), Max = Side / 2 - 1;
    for (int32_t I = 1; I <= CellCount; ++I) {
        const int64_t X = int64_t{Cells[I].x} + Shift.X, Y = int64_t{Cells[I].y} + Shift.Y;
        if (X >= Min && X <= Max && Y >= Min && Y <= Max) return true;
    }
    return false;
}

void TInOut::ApplyAsInsert(const TRect& R) {
    FloatCells(R, 5);
    MainForm().cmdModeMarkClick();
}

void TInOut::FloatCells(const TRect& R, int32_t Margin) {
    // The selection clips its rectangle to the board, so the pattern is first laid at the
    // board's top-left corner: a pattern that fits the board then keeps all its cells,
    // wherever its own coordinates lie.
    const TPoint Shift = InsertShift(R);
    Selection->ClearCells();
    Selection->SetRect({Board->MinCoord, Board->MinCoord,
                        ClampTo32(R.Right - (R.Left - int64_t{Board->MinCoord})),
                        ClampTo32(R.Bottom - (R.Top - int64_t{Board->MinCoord}))});
    for (int32_t I = 1; I <= CellCount; ++I) {
        const int32_t X = ClampTo32(int64_t{Cells[I].x} + Shift.X),
                      Y = ClampTo32(int64_t{Cells[I].y} + Shift.Y);
        if (Board->InBoard(X, Y))
            Selection->AddCell(static_cast<int16_t>(X), static_cast<int16_t>(Y), Cells[I].State);
    }
    Selection->MoveTo({Board->ViewLeft + Margin, Board->ViewTop + Margin}, false);
}

bool TInOut::ReadFileLines(const std::string& FileName, bool ShowErrors) {
    Lines.clear();
    std::error_code Ignored;
    if (!std::filesystem::is_regular_file(FileName, Ignored)) {
        if (ShowErrors) ShowWarning("File \n[" + FileName + "]\n not found");
        return false;
    }
    if (UpperCase(FileExtension(FileName)) == ".PLF") {
        ReadBounded([&] { return ReadProLifeFile(FileName); });
        return false;
    }
    std::string Text;
    // A file that holds a NUL byte holds binary data, not a pattern.
    if (!ReadTextFileBytes(FileName, Text)) return false;
    // Some editors begin UTF-8 text with a byte-order mark: it is no part of the pattern.
    if (Text.starts_with("\xEF\xBB\xBF")) Text.erase(0, 3);
    Lines = TTextLines::FromText(std::move(Text));
    return true;
}

TPatternFormat DetectFormat(const TTextLines& Lines) {
    const auto First = FirstNonEmpty(Lines);
    if (First == Lines.end()) return TPatternFormat::None;
    const std::string T = Trim(*First);
    static const std::pair<const char*, TPatternFormat> Keywords[] = {{"#Tessra 1.0", TPatternFormat::Tvx},
                                                                      {"#Life 1.05", TPatternFormat::Life105},
                                                                      {"#Life 1.06", TPatternFormat::Life106},
                                                                      {"x", TPatternFormat::Rle},
                                                                      {"//", TPatternFormat::Tsq},
                                                                      {"[M2]", TPatternFormat::Macrocell}};
    for (const auto& [Keyword, Format] : Keywords)
        if (StartsText(T, Keyword)) return Format;
    // Most RLE files open with "#N", "#O" and "#C" lines before their header.
    if (!T.empty() && T[0] == '#') {
        for (auto L = First; L != Lines.end(); ++L) {
            const std::string U = Trim(*L);
            if (!U.empty() && U[0] != '#')
                return StartsText(U, "x") ? TPatternFormat::Rle : TPatternFormat::None;
        }
    }
    return TPatternFormat::None;
}

bool TInOut::ParseLines() {
    if (Opening) return false; // the buffer belongs to the open under way
    ShownAsNew = false;        // pasted cells float like an insert
    try {
        return ReadWithFallback();
    } catch (const TBufferOutgrown&) {
    } catch (const std::bad_alloc&) {
    }
    ClearBuffer();
    return false;
}

bool TInOut::ReadFormat(TPatternFormat Format) {
    switch (Format) {
    case TPatternFormat::Tvx:
        return ReadTvxLines();
    case TPatternFormat::Life105:
        return ReadLife105Lines();
    case TPatternFormat::Life106:
        return ReadLife106Lines();
    case TPatternFormat::Rle:
        return ReadRleLines();
    case TPatternFormat::Tsq:
        return ReadTsqLines();
    case TPatternFormat::Macrocell:
    case TPatternFormat::None:
        break;
    }
    return false;
}

bool TInOut::ReadWithFallback() {
    ClearBuffer();
    Lines.DropLeadingEmptyLines();
    if (Lines.empty()) return false;
    return ReadBounded([this] { return ReadDetected(); });
}

bool TInOut::ReadDetected() {
    const TPatternFormat Detected = DetectFormat(Lines);
    // A format that no reader takes is not guessed at by the others.
    if (Detected == TPatternFormat::Macrocell) return false;
    bool Result = ReadFormat(Detected);
    // The picked reader is tried again in its turn; the older own format never is.
    for (TPatternFormat Format :
         {TPatternFormat::Life105, TPatternFormat::Life106, TPatternFormat::Rle, TPatternFormat::Tvx})
        if (!Result) Result = ReadFormat(Format);
    if (CellsSeen == 0 && BeginsWithOwnHeader(Lines)) {
        // The other readers of the fallback may have taken its lines too: only its own reader's
        // values (game, rule, description...) count.
        ResetFileValues();
        ReadFormat(Detected);
        EmptyPattern = true;
    }
    return Result;
}

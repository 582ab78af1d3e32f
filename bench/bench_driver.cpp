// tessra-bench: the engine without a window. Opens a pattern as the program opens a file, runs
// generations with TBoard::Step, optionally painting them, and reports how long they took.
#include "BenchSupport.h"
#include "u_BoardStepPath.h"
#include "u_InOut.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_StepThreads.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace {

const char* const Usage =
    "usage: tessra-bench [--size N] [--game life|generations|weighted|vote] [--rule TEXT] [--wrap 0|1]\n"
    "                    [--states M] [--gens G] [--draw CELLSIZE] [--trace]\n"
    "                    [--isa baseline|avx2|avx512] [--threads T]\n"
    "                    [--out FILE [--format auto|rle|tsq|life105|life106|tvx]] PATTERN\n";

// Exit code 2 with the usage text marks a mistake on the command line, 1 a failure of the run
// itself. std::exit does not unwind the stack, so the engine objects in main are not destroyed
// when it is called from there.
[[noreturn]] void Fail(const std::string& Message, bool ShowUsage) {
    std::cerr << "tessra-bench: " << Message << "\n";
    if (ShowUsage) std::cerr << Usage;
    std::exit(ShowUsage ? 2 : 1);
}

struct TOptions {
    int32_t Size = 600;
    TGameType Game = 0; // 0: the file's
    std::string Rule;
    bool HasRule = false;
    int32_t Wrap = -1; // -1: the file's
    // 0 keeps the number of states as it is after loading; --states itself starts at 1.
    int32_t States = 0;
    int64_t Generations = 100;
    int32_t DrawCellSize = 0; // 0: no painting
    bool Trace = false;
    std::string Out;
    uint8_t Format = 0;
    // The default is the widest path this processor runs, so --isa can only keep or narrow it.
    TStepPath Path = StepPath::Widest();
    int32_t Threads = StepThreads::Count();
    std::string Pattern;
};

// The whole of Text must be the number: for "12x" stoll stops at End 2 while the size is 3, so the
// value is refused. The bounds must also fit the type to which the caller casts the result.
int64_t Number(const std::string& Option, const std::string& Text, int64_t Lowest, int64_t Highest) {
    size_t End = 0;
    int64_t Value = 0;
    try {
        Value = std::stoll(Text, &End);
    } catch (const std::exception&) {
        // Text without digits and a number beyond 64 bits both throw; End 0 sends them to the same
        // message as a bad tail.
        End = 0;
    }
    if (End == 0 || End != Text.size() || Value < Lowest || Value > Highest)
        Fail(Option + " takes a whole number from " + std::to_string(Lowest) + " to " +
                 std::to_string(Highest) + ", not \"" + Text + "\"",
             true);
    return Value;
}

template <class TValue>
TValue Named(const std::string& Option, const std::string& Text, const std::map<std::string, TValue>& Names) {
    const auto It = Names.find(Text);
    // Fail does not return, so It is dereferenced only when the name was found.
    if (It == Names.end()) Fail("unknown value \"" + Text + "\" for " + Option, true);
    return It->second;
}

// The last of several equal options counts, while a second pattern is an error. The argument after
// an option that needs a value is taken as it stands, even when it begins with "--".
TOptions ParseOptions(int Argc, char** Argv) {
    TOptions O;
    bool HasFormat = false;
    for (int I = 1; I < Argc; ++I) {
        const std::string Arg = Argv[I];
        if (Arg == "--trace") {
            O.Trace = true;
            continue;
        }
        // Searching back from position 0 can match only at the very start. A single dash makes no
        // option, so "-x" is read as the pattern's name.
        if (Arg.rfind("--", 0) != 0) {
            if (!O.Pattern.empty()) Fail("more than one pattern given", true);
            O.Pattern = Arg;
            continue;
        }
        if (I + 1 >= Argc) Fail(Arg + " needs a value", true);
        const std::string Value = Argv[++I];
        if (Arg == "--size")
            O.Size = static_cast<int32_t>(Number(Arg, Value, 1, 100000));
        else if (Arg == "--game")
            O.Game = Named<TGameType>(Arg, Value,
                                      {{"life", gtLife},
                                       {"generations", gtGenerations},
                                       {"weighted", gtWeightedLife},
                                       {"vote", gtVoteForLife}});
        else if (Arg == "--rule") {
            O.Rule = Value;
            // Kept apart from the text, so that an empty --rule still counts as given.
            O.HasRule = true;
        } else if (Arg == "--wrap")
            O.Wrap = static_cast<int32_t>(Number(Arg, Value, 0, 1));
        else if (Arg == "--states")
            O.States = static_cast<int32_t>(Number(Arg, Value, 1, 8));
        else if (Arg == "--gens")
            O.Generations = Number(Arg, Value, 0, 1000000000);
        else if (Arg == "--draw")
            O.DrawCellSize = static_cast<int32_t>(Number(Arg, Value, 1, 21));
        else if (Arg == "--isa") {
            O.Path = Named<TStepPath>(Arg, Value,
                                      {{"baseline", TStepPath::Baseline},
                                       {"avx2", TStepPath::Avx2},
                                       {"avx512", TStepPath::Avx512}});
            // The comparison relies on the TStepPath enumerators running from the narrowest path
            // to the widest.
            if (O.Path > StepPath::Widest())
                Fail(std::string("this processor runs at most --isa ") + StepPath::Name(StepPath::Widest()),
                     true);
        } else if (Arg == "--threads")
            O.Threads = static_cast<int32_t>(Number(Arg, Value, 1, StepThreads::Most));
        else if (Arg == "--out")
            O.Out = Value;
        else if (Arg == "--format") {
            O.Format = Named<uint8_t>(
                Arg, Value,
                {{"auto", 0}, {"rle", 1}, {"tsq", 2}, {"life105", 3}, {"life106", 4}, {"tvx", 5}});
            // "auto" stores the same 0 as the default, so only this flag tells that --format was
            // given.
            HasFormat = true;
        } else
            Fail("unknown option " + Arg, true);
    }
    // Tested after the loop, so that the options and the pattern can come in any order.
    if (O.Pattern.empty()) Fail("no pattern given", true);
    if (HasFormat && O.Out.empty()) Fail("--format needs --out", true);
    return O;
}

// What start-up applies from the default settings (the colours those of screens of more than
// 8 bits).
void ApplyStartSettings() {
    BackColor = 0x000000;
    GridColor = 0x000040;
    GridBoldColor = 0x010363;
    // The middle byte falls by 0x24 from one state to the next (0xFF, 0xDB, 0xB7) and by 0x27 in
    // the last step, to reach 0.
    const TColor Cells[8] = {0x00FFFF, 0x00DBFF, 0x00B7FF, 0x0093FF, 0x006FFF, 0x004BFF, 0x0027FF, 0x0000FF};
    for (int32_t S = 1; S <= 8; ++S)
        CellColors[S] = Cells[S - 1];
    Board->ShowGrid = true;
    Board->ShowBoldLines = true;
    Board->BoldLinesStep = 5;
    Board->SetCellShape(1, false);
    Board->SetMaxColors(2);
    Board->SetMaxBestFitCellSize(11);
    OpenAction = 1;
    RndFillClears = true;
    MakeBAK = true;
}

} // namespace

int main(int Argc, char** Argv) {
    const TOptions O = ParseOptions(Argc, Argv);
    StepPath::Choose(O.Path);
    StepThreads::Choose(O.Threads);
    // The engine objects in the program's order, the pattern reader among them.
    std::unique_ptr<TInOut> OwnInOut;
    // OwnInOut is declared before Engine and so destroyed after it: the reader outlives the engine
    // objects.
    TBenchEngine Engine([&OwnInOut] {
        OwnInOut = std::make_unique<TInOut>();
        InOut = OwnInOut.get();
    });
    if (O.DrawCellSize > 0) Engine.ShowBoard(1500, 1000);
    ApplyStartSettings();
    try {
        // The side is clamped to 20..1500 and rounded down to a multiple of 20: --size 605 gives
        // 600, and 5000 gives 1500.
        Board->SetSize(O.Size);
        std::error_code Error;
        if (!std::filesystem::is_regular_file(O.Pattern, Error)) Fail("no such file: " + O.Pattern, false);
        if (!InOut->OpenLifeFile(O.Pattern, true, true, false))
            Fail("no pattern could be read from " + O.Pattern, false);
        // The overrides follow the reading of the file, so that they win over the settings it
        // brings.
        if (O.Game != 0) Life->SetGameType(O.Game);
        if (O.HasRule) Board->SetRuleString(O.Rule);
        if (O.Wrap >= 0) Board->Wrap = O.Wrap == 1;
        if (O.States > 0) Board->SetMaxColors(O.States);

        const bool Draw = O.DrawCellSize > 0;
        // Reading the pattern is not timed, but with --draw the first full painting is.
        const auto Start = std::chrono::steady_clock::now();
        if (Draw) {
            Board->SetCellSize(O.DrawCellSize);
            Board->Redraw(rfAll);
        }
        // 64 bits, because 955 generations that change all 2,250,000 cells of the largest board
        // would already pass the 32-bit range.
        int64_t Changed = 0;
        for (int64_t G = 1; G <= O.Generations; ++G) {
            Board->Step(Draw);
            Changed += Board->ChangeCount;
            // Printed inside the timed loop, so --trace lowers the reported speed.
            if (O.Trace) std::printf("%lld %d\n", static_cast<long long>(G), Board->Population);
        }
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

        if (!O.Out.empty()) {
            // O is const, so SaveFile gets a string of its own to work with. Saving comes after
            // the clock was read and is not timed.
            std::string Name = O.Out;
            InOut->SaveFile(Name, O.Format);
        }
        std::printf("generations=%lld population=%d changed=%lld seconds=%.6f gens_per_second=%.1f isa=%s\n",
                    static_cast<long long>(O.Generations), Board->Population, static_cast<long long>(Changed),
                    Seconds, Seconds > 0 ? O.Generations / Seconds : 0.0,
                    StepPath::Name(StepPath::Current()));
    } catch (const std::exception& E) {
        Fail(E.what(), false);
    }
    return 0;
}

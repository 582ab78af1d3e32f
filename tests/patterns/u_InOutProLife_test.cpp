#include "PatternFixture.h"

namespace {
// A ProLife file: two ignored bytes, W and H little-endian, then the row words.
std::string ProLife(uint16_t W, uint16_t H, const std::vector<uint16_t>& Words) {
    std::string Bytes = {'\x12', '\x34', char(W & 0xFF), char(W >> 8), char(H & 0xFF), char(H >> 8)};
    for (uint16_t Word : Words)
        Bytes += {char(Word & 0xFF), char(Word >> 8)};
    return Bytes;
}

const std::string Improper = "Improper ProLife file!";
} // namespace

using InOutProLife = PatternFixture;

TEST_F(InOutProLife, TheHighestBitIsTheLeftmostCell) {
    struct TCase {
        uint16_t W, H;
        std::vector<uint16_t> Words;
        std::vector<TCellRec> Cells;
    };
    const TCase Cases[] = {
        {0, 0, {0x8000}, {{0, 0, 1}}},
        {0, 0, {0x0001}, {{15, 0, 1}}},
        {0, 0, {0x0000}, {}},
        {1, 0, {0x0000, 0x8000}, {{16, 0, 1}}},
        {1, 1, {0x4001, 0x0000, 0x0000, 0x0003}, {{1, 0, 1}, {15, 0, 1}, {30, 1, 1}, {31, 1, 1}}},
    };
    for (const TCase& C : Cases) {
        InOut->ReadProLifeFile(WriteFile("p.plf", ProLife(C.W, C.H, C.Words)));
        std::vector<TCellRec> Cells(InOut->Cells.begin() + (InOut->CellCount ? 1 : 0),
                                    InOut->Cells.begin() + (InOut->CellCount ? 1 + InOut->CellCount : 0));
        EXPECT_EQ(Cells, C.Cells) << ::testing::PrintToString(C.Words);
        InOut->Cells.clear();
        InOut->CellCount = 0;
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(InOutProLife, ImproperSizesGiveTheMessageAndNoCells) {
    const std::string Cases[] = {
        "",
        std::string("\0\0\0", 3),
        ProLife(0, 0, {}),               // 6 bytes, 8 expected
        ProLife(0, 0, {0x8000, 0x8000}), // one word too many
        ProLife(0, 1, {0x8000}),         // one row short
        // A row of 257 words is more than the format's row buffer holds.
        ProLife(256, 0, std::vector<uint16_t>(257, 0xFFFF)),
    };
    for (const std::string& Bytes : Cases) {
        Boxes.Shown.clear();
        InOut->ReadProLifeFile(WriteFile("bad.plf", Bytes));
        EXPECT_EQ(InOut->CellCount, 0) << Bytes.size();
        ASSERT_EQ(Boxes.Shown.size(), 1u) << Bytes.size();
        EXPECT_EQ(Boxes.Shown[0].Text, Improper);
        EXPECT_EQ(Boxes.Shown[0].Caption, "Error");
        EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Information);
    }
    // 256 words a row is the widest row read.
    InOut->ReadProLifeFile(WriteFile("wide.plf", ProLife(255, 0, std::vector<uint16_t>(256, 0x0001))));
    EXPECT_EQ(InOut->CellCount, 256);
    EXPECT_EQ(InOut->Cells[256], (TCellRec{4095, 0, 1}));
}

TEST_F(InOutProLife, OpenedByTheExtensionInAnyCase) {
    // A text file named .Plf is read as ProLife; it fails the size test, so two messages follow.
    const std::string Text = WriteFile("text.Plf", "#Tessra 1.0\r\n#L A\r\n");
    EXPECT_FALSE(InOut->OpenLifeFile(Text, true, true, false));
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{Improper, "File \n[" + Text + "]\n could not be loaded :("}));
    // Cells at x 0..1 and 16, y 0..1: cx = 8, cy = 1.
    const std::string Path = WriteFile("two.PLF", ProLife(1, 1, {0xC000, 0x0000, 0x0000, 0x8000}));
    Board->SetCell(50, 50, 1);
    EXPECT_TRUE(InOut->OpenLifeFile(Path, true, true, false));
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-8, -1, 1}, {-7, -1, 1}, {8, 0, 1}}));
    EXPECT_EQ(Life->GameType, gtLife);
    EXPECT_EQ(Board->GetRuleString(), "23/3");
}

// What a stroke of a tool leaves in its glyph as its shape moves: the shape of the last show over
// the glyph as the stroke found it, and a step that takes the glyph back to that.

#include "editor/document/StrokeCells.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

using TRuns = std::vector<TCellRun>;

struct TShow {
    TRuns Runs;
    std::uint8_t Code;
};

struct TShapeCase {
    const char* Name;
    std::vector<TShow> Shows;
};

// Over a 6 x 4 glyph whose every cell holds a code of its own position.
const TShapeCase ShapeCases[] = {
    {"OneShow", {{{{1, 1, 4}}, 1}}},
    {"GrowingThenShrinking", {{{{0, 0, 2}}, 3}, {{{0, 0, 6}, {1, 0, 6}}, 3}, {{{1, 2, 3}}, 3}}},
    {"MovedUp", {{{{3, 0, 2}}, 1}, {{{0, 1, 3}}, 1}}},
    {"MovedApart", {{{{0, 0, 3}, {3, 0, 3}}, 2}, {{{0, 3, 6}, {3, 3, 6}}, 2}}},
    {"OverlappingRunsOfARow", {{{{2, 4, 6}, {2, 0, 3}, {2, 2, 5}}, 1}, {{{2, 1, 2}}, 1}}},
    {"PastTheEdges",
     {{{{-1, 0, 6}, {0, -3, 2}, {1, 4, 8}, {3, 4, 9}, {4, 0, 6}}, 0}, {{{3, -1, 1}}, 0}}},
    {"AnotherCodeOverTheSameCells", {{{{1, 0, 6}}, 1}, {{{1, 0, 6}, {2, 0, 6}}, 2}}},
    {"NothingShownGivesEveryCellBack", {{{{0, 0, 6}, {3, 0, 6}}, 3}, {{}, 3}}},
};

class StrokeCellsShape : public ::testing::TestWithParam<TShapeCase> {
protected:
    StrokeCellsShape() {
        TRows Rows(4, std::vector<std::uint8_t>(6));
        for (int Row = 0; Row < 4; ++Row)
            for (int Column = 0; Column < 6; ++Column)
                Rows[Row][Column] = static_cast<std::uint8_t>((Row + Column) % 4);
        Font.Letters[0] = GlyphOf(Rows);
    }

    // The glyph as it was with the cells of Show in its code.
    TLetter Expected(const TLetter& Was, const TShow& Show) const {
        TLetter Made = Was;
        for (const TCell Cell : CellsOfRuns(Show.Runs))
            if (IsCellOf(Made, Cell))
                Made.Code(Cell.Column, Cell.Row) = Show.Code;
        return Made;
    }

    Ttipofont1 Font;
    TEditHistory History{Font};
    TStrokeCells Drawn;
};

// After every show the glyph holds that show's shape alone, every cell that changed within the
// rectangle the show gives, and the step undoes to the glyph as the stroke found it.
TEST_P(StrokeCellsShape, LeavesTheLastShapeOverTheGlyphAsItWas) {
    const TLetter Was = Font.Letters[0];
    Drawn.Begin(Was);
    for (const TShow& Show : GetParam().Shows) {
        const TLetter Before = Font.Letters[0];
        const TCellRect Changed = Drawn.ShowRuns(History, Font, 0, Show.Runs, Show.Code);
        EXPECT_EQ(Font.Letters[0], Expected(Was, Show));
        for (int Row = 0; Row < Was.Height; ++Row)
            for (int Column = 0; Column < Was.Width; ++Column)
                if (!Changed.Contains({Column, Row})) {
                    EXPECT_EQ(Font.Letters[0].Code(Column, Row), Before.Code(Column, Row))
                        << Column << ", " << Row;
                }
    }
    Drawn.End();
    History.EndStep(0);
    History.Undo();
    EXPECT_EQ(Font.Letters[0], Was);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StrokeCellsShape, ::testing::ValuesIn(ShapeCases), CaseName);

} // namespace

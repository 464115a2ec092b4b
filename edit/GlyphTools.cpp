/*
 * Turns the cells of a drag or click into the cells to draw, mostly as half-open runs of one row
 * that CellsOfRuns expands where single cells are wanted. Lines, rectangles and mirror images are
 * plain coordinate arithmetic and do no clipping; only the fill reads the glyph and stays within
 * it. The freehand path is built a cell at a time and looks no further back than its last three
 * cells, so it can grow while the stroke is still being drawn.
 */
#include "edit/GlyphTools.h"

#include "platform/Graphics.h"

#include <algorithm>
#include <cstdlib>

std::vector<TCell> CellsOfRuns(const std::vector<TCellRun>& Runs) {
    std::vector<TCell> Cells;
    for (const TCellRun& Run : Runs)
        for (int Column = Run.Left; Column < Run.Right; ++Column)
            Cells.push_back({Column, Run.Row});
    return Cells;
}

std::vector<TCell> LineCells(TCell From, TCell To) {
    std::vector<TCell> Cells;
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        Cells.push_back({Column, Row});
    });
    return Cells;
}

std::vector<TCellRun> LineRuns(TCell From, TCell To) {
    std::vector<TCellRun> Runs;
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        // A line may run either way along a row, so the last run can grow at either end. Columns
        // 5, 4, 3 of one row grow it from [5, 6) to [4, 6) to [3, 6). The direction is lost:
        // CellsOfRuns would list these as 3, 4, 5, where LineCells keeps 5, 4, 3.
        if (!Runs.empty() && Runs.back().Row == Row && Runs.back().Right == Column)
            ++Runs.back().Right;
        else if (!Runs.empty() && Runs.back().Row == Row && Runs.back().Left == Column + 1)
            --Runs.back().Left;
        else
            Runs.push_back({Row, Column, Column + 1});
    });
    return Runs;
}

std::vector<TCell> RectangleCells(TCell Corner, TCell Opposite) {
    return CellsOfRuns(RectangleRuns(Corner, Opposite));
}

std::vector<TCellRun> RectangleRuns(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    // At two cells or fewer across, the outline has no inside and equals the whole. This also
    // keeps cells single: in a rectangle one cell wide, the left and right side runs below would
    // be the same cell.
    if (Rect.Width() <= 2 || Rect.Height() <= 2)
        return FilledRectangleRuns(Corner, Opposite);
    std::vector<TCellRun> Runs{{Rect.Top, Rect.Left, Rect.Right}};
    // The sides leave out the first and last rows, whose full runs already hold the corners. A
    // rectangle 4 wide and 3 high gives one run of 4, two of 1 and one of 4, 10 cells in all.
    for (int Row = Rect.Top + 1; Row < Rect.Bottom - 1; ++Row) {
        Runs.push_back({Row, Rect.Left, Rect.Left + 1});
        Runs.push_back({Row, Rect.Right - 1, Rect.Right});
    }
    Runs.push_back({Rect.Bottom - 1, Rect.Left, Rect.Right});
    return Runs;
}

std::vector<TCell> FilledRectangleCells(TCell Corner, TCell Opposite) {
    return CellsOfRuns(FilledRectangleRuns(Corner, Opposite));
}

std::vector<TCellRun> FilledRectangleRuns(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    std::vector<TCellRun> Runs;
    Runs.reserve(static_cast<std::size_t>(Rect.Height()));
    for (int Row = Rect.Top; Row < Rect.Bottom; ++Row)
        Runs.push_back({Row, Rect.Left, Rect.Right});
    return Runs;
}

std::vector<TCell> FillCells(const TLetter& Letter, TCell Seed) {
    // The rotation below moves only Seed and keeps the order of the others: columns 3, 4, 5, 6
    // with Seed at 5 become 5, 3, 4, 6.
    std::vector<TCell> Cells = CellsOfRuns(FillRuns(Letter, Seed));
    // The first run holds Seed, which goes first.
    if (const auto At = std::find(Cells.begin(), Cells.end(), Seed); At != Cells.end())
        std::rotate(Cells.begin(), At, At + 1);
    return Cells;
}

std::vector<TCellRun> FillRuns(const TLetter& Letter, TCell Seed) {
    if (!IsCellOf(Letter, Seed))
        return {};
    const int Width = Letter.Width;
    const int Height = Letter.Height;
    const std::uint8_t Code = Letter.Code(Seed.Column, Seed.Row);
    // One mark for each pixel, 1 once a run has taken it. The glyph itself is not changed here, so
    // without the marks neighbouring rows would keep queueing each other for ever.
    std::vector<std::uint8_t> Reached(Letter.Data.size(), 0);
    // Open does not check bounds, so its callers test the row or column first; below, Left > 0 and
    // Right < Width must stand before the call.
    const auto Open = [&](int Column, int Row) {
        const std::size_t Index = static_cast<std::size_t>(Row) * Width + Column;
        return Letter.Data[Index] == Code && Reached[Index] == 0;
    };
    // The region is taken a run of a row at a time: each run reaches as far left and right as
    // the code goes, and the runs of the rows above and below it that meet it are taken next,
    // from a list of their first cells rather than by calls within calls, however large it is.
    std::vector<TCellRun> Runs;
    std::vector<TCell> Next{Seed};
    while (!Next.empty()) {
        const TCell From = Next.back();
        Next.pop_back();
        // A cell may have been taken by another run while it waited in the list, for instance
        // where two arms of a region join. Skipping it keeps the runs from overlapping.
        if (!Open(From.Column, From.Row))
            continue;
        int Left = From.Column;
        int Right = From.Column + 1;
        while (Left > 0 && Open(Left - 1, From.Row))
            --Left;
        while (Right < Width && Open(Right, From.Row))
            ++Right;
        const auto RowStart = Reached.begin() + static_cast<std::ptrdiff_t>(From.Row) * Width;
        std::fill(RowStart + Left, RowStart + Right, std::uint8_t{1});
        Runs.push_back({From.Row, Left, Right});
        for (const int Row : {From.Row - 1, From.Row + 1}) {
            if (Row < 0 || Row >= Height)
                continue;
            // One start is enough for each open stretch, since it is widened both ways when taken.
            // If a run covers columns 0 to 3 and the cells above are open, open, closed, open,
            // only columns 0 and 3 are queued.
            bool Before = false;
            for (int Column = Left; Column < Right; ++Column) {
                const bool Here = Open(Column, Row);
                if (Here && !Before)
                    Next.push_back({Column, Row});
                Before = Here;
            }
        }
    }
    return Runs;
}

std::vector<TCell> MirrorImagesOf(TCell Cell, int Width, int Height, TMirror Mirror) {
    std::vector<TCell> Images{Cell};
    const auto Add = [&](TCell Image) {
        // In a glyph 5 wide, column 2 mirrors to 5 - 1 - 2 = 2, the cell itself, and is not added
        // again.
        if (std::find(Images.begin(), Images.end(), Image) == Images.end())
            Images.push_back(Image);
    };
    const TCell Across{Width - 1 - Cell.Column, Cell.Row};
    const TCell Below{Cell.Column, Height - 1 - Cell.Row};
    if (Mirror.Horizontally)
        Add(Across);
    if (Mirror.Vertically)
        Add(Below);
    if (Mirror.Horizontally && Mirror.Vertically)
        Add({Across.Column, Below.Row});
    return Images;
}

std::vector<TCellRun> MirrorImagesOf(const std::vector<TCellRun>& Runs, int Width, int Height,
                                     TMirror Mirror) {
    std::vector<TCellRun> Images = Runs;
    const auto Across = [Width](TCellRun Run) {
        // Left and Right change places because Right is left out of the run. In a width of 8, the
        // run [1, 3) becomes [5, 7): columns 1 and 2 go to 6 and 5.
        return TCellRun{Run.Row, Width - Run.Right, Width - Run.Left};
    };
    const auto Below = [Height](TCellRun Run) {
        return TCellRun{Height - 1 - Run.Row, Run.Left, Run.Right};
    };
    for (const TCellRun& Run : Runs) {
        if (Mirror.Horizontally)
            Images.push_back(Across(Run));
        if (Mirror.Vertically)
            Images.push_back(Below(Run));
        if (Mirror.Horizontally && Mirror.Vertically)
            Images.push_back(Below(Across(Run)));
    }
    return Images;
}

bool IsCorner(TCell First, TCell Middle, TCell Last) {
    const auto Apart = [](TCell A, TCell B) {
        return std::abs(A.Column - B.Column) + std::abs(A.Row - B.Row);
    };
    // The last two conditions rule out a straight step and a step back. (0, 0), (1, 0), (1, 1) is
    // a corner; (0, 0), (1, 0), (2, 0) is not, its ends being two columns apart.
    return Apart(First, Middle) == 1 && Apart(Middle, Last) == 1 &&
           std::abs(First.Column - Last.Column) == 1 && std::abs(First.Row - Last.Row) == 1;
}

void AddToPixelPerfectPath(std::vector<TCell>& Path, TCell Cell) {
    // A repeated cell would also hide a corner, since the three cells compared would then hold the
    // same cell twice.
    if (!Path.empty() && Path.back() == Cell)
        return;
    Path.push_back(Cell);
    const std::size_t Count = Path.size();
    // Later cells are compared with the shortened path. For (0, 0), (1, 0), (1, 1), (2, 1) the
    // third cell removes (1, 0); the fourth removes nothing, as (0, 0) and (1, 1) now meet only at
    // a corner.
    if (Count >= 3 && IsCorner(Path[Count - 3], Path[Count - 2], Path[Count - 1]))
        Path.erase(Path.end() - 2);
}

std::vector<TCell> PixelPerfectPath(const std::vector<TCell>& Cells) {
    std::vector<TCell> Path;
    for (const TCell Cell : Cells)
        AddToPixelPerfectPath(Path, Cell);
    return Path;
}

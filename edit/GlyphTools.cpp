#include "edit/GlyphTools.h"

#include "platform/Graphics.h"

#include <algorithm>
#include <cstdlib>

std::vector<TCell> LineCells(TCell From, TCell To) {
    std::vector<TCell> Cells;
    ForEachLinePoint(From.Column, From.Row, To.Column, To.Row, [&](int Column, int Row) {
        Cells.push_back({Column, Row});
    });
    return Cells;
}

std::vector<TCell> RectangleCells(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    if (Rect.Width() <= 2 || Rect.Height() <= 2)
        return FilledRectangleCells(Corner, Opposite);
    std::vector<TCell> Cells;
    for (int Column = Rect.Left; Column < Rect.Right; ++Column)
        Cells.push_back({Column, Rect.Top});
    for (int Row = Rect.Top + 1; Row < Rect.Bottom - 1; ++Row) {
        Cells.push_back({Rect.Left, Row});
        Cells.push_back({Rect.Right - 1, Row});
    }
    for (int Column = Rect.Left; Column < Rect.Right; ++Column)
        Cells.push_back({Column, Rect.Bottom - 1});
    return Cells;
}

std::vector<TCell> FilledRectangleCells(TCell Corner, TCell Opposite) {
    const TCellRect Rect = CellRectBetween(Corner, Opposite);
    std::vector<TCell> Cells;
    Cells.reserve(static_cast<std::size_t>(Rect.Width()) * Rect.Height());
    for (int Row = Rect.Top; Row < Rect.Bottom; ++Row)
        for (int Column = Rect.Left; Column < Rect.Right; ++Column)
            Cells.push_back({Column, Row});
    return Cells;
}

std::vector<TCell> FillCells(const TLetter& Letter, TCell Seed) {
    if (!IsCellOf(Letter, Seed))
        return {};
    const int Width = Letter.Width;
    const int Height = Letter.Height;
    const std::uint8_t Code = Letter.Code(Seed.Column, Seed.Row);
    std::vector<std::uint8_t> Reached(Letter.Data.size(), 0);
    const auto Open = [&](int Column, int Row) {
        const std::size_t Index = static_cast<std::size_t>(Row) * Width + Column;
        return Letter.Data[Index] == Code && Reached[Index] == 0;
    };
    // The region is taken a run of a row at a time: each run reaches as far left and right as
    // the code goes, and the runs of the rows above and below it that meet it are taken next,
    // from a list of their first cells rather than by calls within calls, however large it is.
    std::vector<TCell> Cells{Seed};
    std::vector<TCell> Next{Seed};
    while (!Next.empty()) {
        const TCell From = Next.back();
        Next.pop_back();
        if (!Open(From.Column, From.Row))
            continue;
        int Left = From.Column;
        int Right = From.Column;
        while (Left > 0 && Open(Left - 1, From.Row))
            --Left;
        while (Right + 1 < Width && Open(Right + 1, From.Row))
            ++Right;
        for (int Column = Left; Column <= Right; ++Column) {
            Reached[static_cast<std::size_t>(From.Row) * Width + Column] = 1;
            if (TCell{Column, From.Row} != Seed)
                Cells.push_back({Column, From.Row});
        }
        for (const int Row : {From.Row - 1, From.Row + 1}) {
            if (Row < 0 || Row >= Height)
                continue;
            for (int Column = Left; Column <= Right; ++Column)
                if (Open(Column, Row) && (Column == Left || !Open(Column - 1, Row)))
                    Next.push_back({Column, Row});
        }
    }
    return Cells;
}

std::vector<TCell> MirrorImagesOf(TCell Cell, int Width, int Height, TMirror Mirror) {
    std::vector<TCell> Images{Cell};
    const auto Add = [&](TCell Image) {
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

bool IsCorner(TCell First, TCell Middle, TCell Last) {
    const auto Apart = [](TCell A, TCell B) {
        return std::abs(A.Column - B.Column) + std::abs(A.Row - B.Row);
    };
    return Apart(First, Middle) == 1 && Apart(Middle, Last) == 1 &&
           std::abs(First.Column - Last.Column) == 1 && std::abs(First.Row - Last.Row) == 1;
}

void AddToPixelPerfectPath(std::vector<TCell>& Path, TCell Cell) {
    if (!Path.empty() && Path.back() == Cell)
        return;
    Path.push_back(Cell);
    const std::size_t Count = Path.size();
    if (Count >= 3 && IsCorner(Path[Count - 3], Path[Count - 2], Path[Count - 1]))
        Path.erase(Path.end() - 2);
}

std::vector<TCell> PixelPerfectPath(const std::vector<TCell>& Cells) {
    std::vector<TCell> Path;
    for (const TCell Cell : Cells)
        AddToPixelPerfectPath(Path, Cell);
    return Path;
}

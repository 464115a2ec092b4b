/*
 * Draws rectangles, lines, indexed rows and scaled copies straight into 32-bit pixels that the
 * canvas does not own. Attach comes before any drawing, as it sets the surface and opens the clip
 * to the whole of it. The drawing methods keep to the clip themselves, because Row and FillSpan
 * check nothing. The pen's position carries over from one LineTo to the next.
 */
#include "platform/Canvas.h"

#include <algorithm>

void TCanvas::Attach(std::uint32_t* NewBits, int NewStride, int Width, int Height) {
    Bits = NewBits;
    Stride = NewStride;
    SurfaceWidth = Width;
    SurfaceHeight = Height;
    Clip = {0, 0, Width, Height};
}

// The rectangle is cut to the surface but not to the clip before it, so a later call can widen the
// clip again. One wholly outside the surface leaves an empty clip, and nothing is drawn.
void TCanvas::SetClipRect(const TRect& Rect) {
    Clip = {std::max(Rect.Left, 0), std::max(Rect.Top, 0), std::min(Rect.Right, SurfaceWidth),
            std::min(Rect.Bottom, SurfaceHeight)};
}

// Callers clip first: the span must lie on the surface, with Left no greater than Right.
void TCanvas::FillSpan(int Y, int Left, int Right, TColor Color) {
    std::fill(Row(Y) + Left, Row(Y) + Right, Opaque | Color);
}

void TCanvas::FillRect(const TRect& Rect) {
    const int Left = std::max(Rect.Left, Clip.Left);
    const int Right = std::min(Rect.Right, Clip.Right);
    const int Top = std::max(Rect.Top, Clip.Top);
    const int Bottom = std::min(Rect.Bottom, Clip.Bottom);
    // Without this, std::fill would get a range that ends before it starts. Empty rows need no
    // such test, as the loop then never runs.
    if (Left >= Right)
        return;
    for (int Y = Top; Y < Bottom; ++Y)
        FillSpan(Y, Left, Right, Brush.Color);
}

void TCanvas::DrawIndexedRow(int X, int Y, const std::uint8_t* Indexes, int Count,
                             const std::array<TColor, 4>& Palette) {
    if (Y < Clip.Top || Y >= Clip.Bottom)
        return;
    // The range is cut in indexes, not pixels: with X = -3 and a clip starting at 0, First is 3,
    // and index 3 lands on pixel 0.
    const int First = std::max(0, Clip.Left - X);
    const int Last = std::min(Count, Clip.Right - X);
    const std::uint32_t Colors[4] = {0, Opaque | Palette[1], Opaque | Palette[2],
                                     Opaque | Palette[3]};
    std::uint32_t* Pixels = Row(Y) + X;
    for (int Index = First; Index < Last; ++Index)
        if (const std::uint8_t Code = Indexes[Index] & 3)
            Pixels[Index] = Colors[Code];
}

void TCanvas::CopyRow(int FromY, int Top, int Bottom) {
    // The source row need only be on the surface; it may lie outside the clip and still be copied
    // into it.
    if (FromY < 0 || FromY >= SurfaceHeight || Clip.Left >= Clip.Right)
        return;
    for (int Y = std::max(Top, Clip.Top); Y < std::min(Bottom, Clip.Bottom); ++Y)
        if (Y != FromY)
            std::copy_n(Row(FromY) + Clip.Left, Clip.Right - Clip.Left, Row(Y) + Clip.Left);
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas& From, const TRect& Source) {
    const int DestWidth = Dest.Right - Dest.Left;
    const int DestHeight = Dest.Bottom - Dest.Top;
    const int SourceWidth = Source.Right - Source.Left;
    const int SourceHeight = Source.Bottom - Source.Top;
    const int Left = std::max(Dest.Left, Clip.Left);
    const int Right = std::min(Dest.Right, Clip.Right);
    if (DestWidth <= 0 || DestHeight <= 0 || SourceWidth <= 0 || SourceHeight <= 0 || Left >= Right)
        return;
    // The source pixel each place falls on, worked out in 64 bits so that no product overflows.
    const auto SourceOf = [](int Place, int Size, int SourceSize, int SourceStart) {
        // Rounds down, so a Dest 4 wide over a Source 2 wide takes its places 0, 1, 2 and 3 from
        // source pixels 0, 0, 1 and 1.
        return SourceStart + static_cast<int>(std::int64_t(Place) * SourceSize / Size);
    };
    int LastRow = -1;
    int LastY = 0;
    for (int Y = std::max(Dest.Top, Clip.Top); Y < std::min(Dest.Bottom, Clip.Bottom); ++Y) {
        const int SourceY = SourceOf(Y - Dest.Top, DestHeight, SourceHeight, Source.Top);
        std::uint32_t* Pixels = Row(Y);
        if (SourceY == LastRow) {
            // A row already drawn from the same source row is the same.
            std::copy(Row(LastY) + Left, Row(LastY) + Right, Pixels + Left);
            continue;
        }
        LastRow = SourceY;
        LastY = Y;
        const bool InsideRows = SourceY >= 0 && SourceY < From.SurfaceHeight;
        const int SourceLeft = Source.Left + (Left - Dest.Left);
        // Equal widths make the mapping a plain shift, so the run is copied whole when all of it
        // lies inside the source. Otherwise the loop below tests each pixel, and those outside the
        // source become black.
        if (DestWidth == SourceWidth && InsideRows && SourceLeft >= 0 &&
            SourceLeft + (Right - Left) <= From.SurfaceWidth) {
            std::copy_n(From.Row(SourceY) + SourceLeft, Right - Left, Pixels + Left);
            continue;
        }
        for (int X = Left; X < Right; ++X) {
            const int SourceX = SourceOf(X - Dest.Left, DestWidth, SourceWidth, Source.Left);
            // As unsigned, a negative SourceX becomes a huge number, so one comparison covers both
            // edges.
            Pixels[X] = InsideRows && static_cast<unsigned>(SourceX) <
                                          static_cast<unsigned>(From.SurfaceWidth)
                            ? From.Row(SourceY)[SourceX]
                            : Opaque | clBlack;
        }
    }
}

void TCanvas::MoveTo(int X, int Y) {
    PenX = X;
    PenY = Y;
}

void TCanvas::LineTo(int X, int Y) {
    // Both directions draw the start point and leave out the end point. From 5 to 2 the span is 3
    // up to but not including 6, so pixels 3, 4 and 5 are set.
    if (PenY == Y && PenX != X)
        DrawHorizontal(Y, PenX < X ? PenX : X + 1, PenX < X ? X : PenX + 1);
    else if (PenX == X && PenY != Y)
        DrawVertical(X, PenY < Y ? PenY : Y + 1, PenY < Y ? Y : PenY + 1);
    else
        DrawSlanted(X, Y);
    MoveTo(X, Y);
}

void TCanvas::DrawHorizontal(int Y, int Left, int Right) {
    Left = std::max(Left, Clip.Left);
    Right = std::min(Right, Clip.Right);
    if (Y >= Clip.Top && Y < Clip.Bottom && Left < Right)
        FillSpan(Y, Left, Right, Pen.Color);
}

void TCanvas::DrawVertical(int X, int Top, int Bottom) {
    if (X < Clip.Left || X >= Clip.Right)
        return;
    Bottom = std::min(Bottom, Clip.Bottom);
    for (int Y = std::max(Top, Clip.Top); Y < Bottom; ++Y)
        Row(Y)[X] = Opaque | Pen.Color;
}

// From the current point, stopping before the end point.
void TCanvas::DrawSlanted(int X, int Y) {
    ForEachLinePoint(PenX, PenY, X, Y, [&](int PointX, int PointY) {
        // The assignment through Pixels tests the clip point by point, so the line is not cut
        // beforehand and its slope stays the same under any clip.
        if (PointX != X || PointY != Y)
            Pixels(PointX, PointY) = Pen.Color;
    });
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    // The clip is handed over because the writer, not the canvas, has to keep to it.
    if (TextWriter != nullptr && !Text.empty())
        TextWriter->Write(X, Y, Text, Font, Clip);
}

int TCanvas::TextWidth(const std::string& Text) const {
    return TextWriter != nullptr ? TextWriter->Width(Text, Font) : 0;
}

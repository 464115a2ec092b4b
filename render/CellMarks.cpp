#include "render/CellMarks.h"

#include <algorithm>

namespace {

constexpr int DashLength = 4;
constexpr TColor DashColors[2] = {0xFFD400, clBlack};

// Dashes along a line of pixels from First to Last (Last left out), across at Across; the dashes
// run on from one edge of the frame to the next, counted from its top left corner.
void DrawDashes(TCanvas& Canvas, bool Horizontal, int Across, int First, int Last, int Counted) {
    for (int At = First; At < Last; At += DashLength) {
        const int End = std::min(At + DashLength, Last);
        Canvas.Brush.Color = DashColors[((At - First + Counted) / DashLength) % 2];
        Canvas.FillRect(Horizontal ? TRect{At, Across, End, Across + 1}
                                   : TRect{Across, At, Across + 1, End});
    }
}

} // namespace

void DrawSelectionFrame(TCanvas& Canvas, const TRect& Pixels) {
    const int Width = Pixels.Right - Pixels.Left;
    const int Height = Pixels.Bottom - Pixels.Top;
    if (Width <= 0 || Height <= 0)
        return;
    DrawDashes(Canvas, true, Pixels.Top, Pixels.Left, Pixels.Right, 0);
    DrawDashes(Canvas, false, Pixels.Right - 1, Pixels.Top, Pixels.Bottom, Width);
    DrawDashes(Canvas, true, Pixels.Bottom - 1, Pixels.Left, Pixels.Right, Height);
    DrawDashes(Canvas, false, Pixels.Left, Pixels.Top, Pixels.Bottom, 0);
}

#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// How far the span [Start, Start + Length) runs over [Low, High).
int Overlap(int Start, int Length, int Low, int High) {
    return std::max(0, std::min(Start + Length, High) - std::max(Start, Low));
}

// The start of a span of Length within [Low, High) that runs over as little of [KeptLow,
// KeptHigh) as it can, nearest to Wanted among those. The overlap changes slope only where the
// span meets an end of the kept part or of the room, so one of those starts, or Wanted itself, is
// the best.
int LeastCovering(int Low, int High, int Length, int KeptLow, int KeptHigh, int Wanted) {
    const auto Within = [&](int Start) { return std::max(Low, std::min(Start, High - Length)); };
    int Best = Within(Wanted);
    for (const int Start :
         {Wanted, Low, High - Length, KeptLow - Length, KeptHigh, KeptLow, KeptHigh - Length}) {
        const int At = Within(Start);
        const int Covered = Overlap(At, Length, KeptLow, KeptHigh);
        const int BestCovered = Overlap(Best, Length, KeptLow, KeptHigh);
        if (Covered < BestCovered ||
            (Covered == BestCovered && std::abs(At - Wanted) < std::abs(Best - Wanted)))
            Best = At;
    }
    return Best;
}

} // namespace

TRect PlacedBeside(const TRect& Screen, const TRect& Other, int Width, int Height,
                   const TRect& Kept) {
    const int Top = std::max(Screen.Top, std::min(Other.Top, Screen.Bottom - Height));
    const auto At = [&](int Left, int AtTop) {
        return TRect{Left, AtTop, Left + Width, AtTop + Height};
    };
    if (Other.Right + Width <= Screen.Right)
        return At(Other.Right, Top);
    if (Other.Left - Width >= Screen.Left)
        return At(Other.Left - Width, Top);
    const int Left =
        LeastCovering(Screen.Left, Screen.Right, Width, Kept.Left, Kept.Right, Other.Right);
    // Beside the kept part there is no need to move off Other's top.
    if (Overlap(Left, Width, Kept.Left, Kept.Right) == 0)
        return At(Left, Top);
    return At(Left, LeastCovering(Screen.Top, Screen.Bottom, Height, Kept.Top, Kept.Bottom, Top));
}

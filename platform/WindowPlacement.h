#pragma once

// Where a window goes beside another on the part of a screen left for windows, as plain geometry:
// the form works it out from the toolkit's rectangles, and tests from their own.

#include "platform/Graphics.h"

// The frame of a window of Width x Height placed beside the window framed by Other, within
// Screen: right of Other where the screen has room, else left of it, else where it covers as
// little of Kept (what of Other must stay in view) as it can, nearest to Other's right side. It
// stands level with Other's top where it fits, and within Screen as far as it is not larger.
TRect PlacedBeside(const TRect& Screen, const TRect& Other, int Width, int Height,
                   const TRect& Kept);

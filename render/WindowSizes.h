#pragma once

// Sizes of the editor's window that ff1 also needs, so that both show and check the same.

// The overview box: ff1 render draws a picture of this size.
constexpr int OverviewBoxWidth = 257;
constexpr int OverviewBoxHeight = 329;

// The width and height boxes show sizes up to this; ff1 check reports larger ones.
constexpr int SizeBoxLimit = 100;

/*
 * Defines both palettes; XOR with white flips every bit of a colour.
 */
#include "render/Palette.h"

const TPalette CodeColors = {clBlack, clWhite, clGray, clSilver};

const TPalette InvertedColors = {clWhite ^ clBlack, clWhite ^ clWhite, clWhite ^ clGray,
                                 clWhite ^ clSilver};

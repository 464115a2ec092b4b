/*
 * Describes to the table of formats how outline fonts are read: ReadWithFreeType does the work
 * with a size and a levels option, and no write function is set, so the row is for reading.
 */
#include "interchange/formats/outline/OutlineFormat.h"

#include "interchange/kit/FreeTypeFonts.h"

const TFileFormat& OutlineFileFormat() {
    static const TFileFormat Format{
        .Name = "outline",
        .Kind = "outline",
        .Caption = "TrueType or OpenType font",
        .Extensions = {".ttf", ".otf", ".ttc"},
        .ReadOptions = {SizeOption(), LevelsOption()},
        .ReadHelp = "IN.ttf, IN.otf, IN.ttc: a TrueType or OpenType outline font, drawn by "
                    "FreeType in grey at --size N pixels (16 by default), or its bitmap strike of "
                    "that size where it has one.",
        .Read = ReadWithFreeType};
    return Format;
}

/*
 * Supplies the table row for Windows bitmap fonts, which hands .fnt and .fon files to
 * ReadWithFreeType; the row is built once, on the first call, and the same one is returned
 * afterwards.
 */
#include "interchange/formats/winfnt/WinFntFormat.h"

#include "interchange/kit/FreeTypeFonts.h"

const TFileFormat& WinFntFileFormat() {
    static const TFileFormat Format{
        .Name = "fnt",
        .Kind = "Windows FNT",
        .Caption = "Windows bitmap font",
        .Extensions = {".fnt", ".fon"},
        .ReadOptions = {SizeOption(), InkLevelOption()},
        .ReadHelp = "IN.fnt, IN.fon: a Windows bitmap font, or a .fon file of several, read by "
                    "FreeType; --size N takes the strike of N pixels (the smallest by default), "
                    "and its character set gives each glyph's character.",
        .Read = ReadWithFreeType};
    return Format;
}

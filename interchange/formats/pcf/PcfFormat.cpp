/*
 * Registers PCF fonts for reading through the shared FreeType reader, with the ink level as the
 * one read option and no size option, unlike the outline row.
 */
#include "interchange/formats/pcf/PcfFormat.h"

#include "interchange/kit/FreeTypeFonts.h"

const TFileFormat& PcfFileFormat() {
    static const TFileFormat Format{
        .Name = "pcf",
        .Kind = "PCF",
        .Caption = "PCF font",
        .Extensions = {".pcf", ".pcf.gz"},
        .ReadOptions = {InkLevelOption()},
        .ReadHelp = "IN.pcf, IN.pcf.gz: an X11 PCF font, plain or compressed, read by "
                    "FreeType; its registry and encoding give each glyph's character.",
        .Read = ReadWithFreeType};
    return Format;
}

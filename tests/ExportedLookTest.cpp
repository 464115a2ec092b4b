// The look of a one-bit export, as the device preview shows it before the export, is what the
// export holds: each target's file, read back by its reader (FreeType for the OpenType strike,
// the console font's own reading for PSF), holds the same glyphs pixel for pixel, for two ink
// rules.

#include "font/FontReader.h"
#include "interchange/AsExported.h"
#include "interchange/FileFormats.h"
#include "tests/support/FontBuilder.h"

#include <gtest/gtest.h>

namespace {

// The glyph's codes as rows, "." empty and "#" ink, within Width columns.
std::string Picture(const TLetter& Letter, int Width, int Rows) {
    std::string Out;
    for (int Row = 0; Row < Rows; ++Row) {
        for (int Column = 0; Column < Width; ++Column)
            Out += Column < Letter.Width && Row < Letter.Height && Letter.Code(Column, Row) ? '#'
                                                                                            : '.';
        Out += '\n';
    }
    return Out;
}

TEST(ExportedLook, AOneBitLookIsWhatTheExportHolds) {
    Ttipofont1 Font;
    TTempFolder Folder;
    const std::string Sample = Folder.PathOf("sans.ff1");
    std::filesystem::copy_file(std::string(TESSOLVANE_SAMPLES) + "/DejaVuSans-11.ff1", Sample);
    LoadFont(Sample, Font);
    for (const char* Name : {"otb", "psf"})
        for (const TInkChoice& Ink : InkChoices()) {
            const TFileFormat& Format = *FormatNamed(Name, TargetFormats());
            TTargetOptions Options;
            Options.Bits = 1;
            Options.Ink = Ink.Ink;
            const TExportedLook Look = LookAsExported(Font, &Format, Options);
            const std::string File = Folder.PathOf(std::string("look") + Format.Extensions.front());
            Format.Write(File, Font, Options);
            const Ttipofont1 Read = ImportFontFile(File).Font;
            ASSERT_EQ(RowsOf(Read), RowsOf(Font)) << Name;
            for (int Code = FirstTargetCode; Code <= LastTargetCode; ++Code) {
                const TLetter& Shown = Look.Font.Letters[SlotOfCode(Code)];
                const TLetter& Held = Read.Letters[SlotOfCode(Code)];
                const int Width = std::max<int>(Shown.Width, Held.Width);
                EXPECT_EQ(Picture(Shown, Width, RowsOf(Font)), Picture(Held, Width, RowsOf(Font)))
                    << Name << ", ink " << Ink.Caption << ", code " << Code;
            }
            EXPECT_FALSE(Look.Font.Letters[SlotOfCode(7)].Present) << "a control code is shown";
        }
}

} // namespace

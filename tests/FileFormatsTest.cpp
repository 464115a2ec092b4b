// The table of formats: each row is known by a name and extensions of its own, and every format
// that holds a font whole reads back what it wrote.

#include "interchange/FileFormats.h"
#include "interchange/formats/pcf/PcfFormat.h"
#include "platform/Exception.h"
#include "tests/support/FontBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// A name of its own, and extensions of its own among the formats read and among those written:
// ".fnt" is read as a Windows font and written as a BMFont, as the two worlds name them. Only the
// targets that are pictures share theirs (".png" of a sheet, a Godot and a LÖVE image font), which
// --format tells apart, and the extension alone names the first of them.
TEST(FileFormats, EachRowHasANameAndExtensionsOfItsOwn) {
    std::set<std::string> Names;
    for (const TFileFormat* Format : FileFormats()) {
        EXPECT_TRUE(Names.insert(Format->Name).second) << Format->Name;
        ASSERT_FALSE(Format->Extensions.empty()) << Format->Name;
        EXPECT_TRUE(Format->Read || Format->Write) << Format->Name;
        EXPECT_FALSE(Format->Bits.empty()) << Format->Name;
    }
    TFormats Written;
    for (const TFileFormat* Format : FileFormats())
        if (Format->Write)
            Written.push_back(Format);
    for (const TFormats& Side : {ReadFormats(), Written}) {
        std::map<std::string, const TFileFormat*> Extensions;
        for (const TFileFormat* Format : Side) {
            for (const std::string& Extension : Format->Extensions) {
                const auto [Named, New] = Extensions.insert({Extension, Format});
                if (New)
                    continue;
                EXPECT_TRUE(Extension == ".png" && Side == Written &&
                            Format->Use == TFormatUse::Target &&
                            Named->second->Use == TFormatUse::Target)
                    << Format->Name << " " << Extension;
            }
            EXPECT_EQ(FormatOfFile("x" + Format->Extensions.front(), Side),
                      Extensions.at(Format->Extensions.front()));
        }
    }
    EXPECT_EQ(FormatOfFile("sheet.png", Written)->Name, "sheet");
    EXPECT_EQ(FileFormats().front(), &Ff1FileFormat());
    EXPECT_EQ(FormatOfFile("FONT.BDF", FileFormats())->Name, "bdf") << "in any case";
    EXPECT_EQ(FormatOfFile("font.gif", FileFormats()), nullptr);
}

// What a row says it takes agrees with what it holds: the choice of bits where it stores more than
// one depth, an option that counts at one depth only where that depth is stored or chosen, a
// preset only with presets to choose, and the choices of a C array's layout with all of them.
TEST(FileFormats, EachRowTakesTheOptionsOfWhatItHolds) {
    for (const TFileFormat* Format : FileFormats()) {
        EXPECT_EQ(Takes(*Format, *BitsOption()), Format->Bits.size() > 1) << Format->Name;
        for (const TExportOption* Option : Format->Options) {
            if (Option->Needs && !Takes(*Format, *Option->Needs())) {
                EXPECT_EQ(Format->Bits, std::vector<int>{Option->NeedsValue})
                    << Format->Name << " " << Option->Flags.front();
            }
        }
        EXPECT_EQ(Takes(*Format, *PresetOption()), !Format->Presets.empty()) << Format->Name;
        for (const TExportOption* Option : ExportOptions()) {
            if (!Option->Together.empty() && Option->Together == PresetOption()->Together) {
                EXPECT_EQ(Takes(*Format, *Option), Takes(*Format, *PresetOption()))
                    << Format->Name << " " << Option->Flags.front();
            }
        }
        EXPECT_TRUE(Format->Options.empty() || Format->Write) << Format->Name;
        EXPECT_TRUE(Format->ReadOptions.empty() || Format->Read) << Format->Name;
    }
}

TEST(FileFormats, AFontFormatReadsBackWhatItWrote) {
    TTempFolder Folder;
    Ttipofont1 Font = EmptyFont(3);
    PlaceGlyph(Font, 34, GlyphOf({{1, 2, 3}, {0, 3, 2}, {2, 0, 1}}));
    PlaceGlyph(Font, 66, GlyphOf({{1}, {1}, {3}}));
    for (const TFileFormat* Format : FontFormats()) {
        if (!Format->Read)
            continue;
        const std::string Name = Folder.PathOf("font" + Format->Extensions.front());
        WriteFontFile(Name, Font);
        EXPECT_EQ(ReadFontFile(Name).Letters, Font.Letters) << Format->Name;
    }
}

TEST(FileFormats, ANameOfNoFormatIsRefusedWithTheKindsThereAre) {
    TTempFolder Folder;
    try {
        ReadFontFile(Folder.PathOf("font.gif"));
        FAIL() << "a .gif was read";
    } catch (const Exception& Refused) {
        EXPECT_NE(Refused.Message.find("FF_1 (.ff1), BDF (.bdf), PCF (.pcf, .pcf.gz), Windows FNT "
                                       "(.fnt, .fon), outline (.ttf, .otf, .ttc), text (.txt), "
                                       "OpenType bitmap (.otb), PSF (.psf, .psf.gz, .psfu, "
                                       ".psfu.gz) or PNG sheet (.png)"),
                  std::string::npos)
            << Refused.Message;
    }
}

TEST(FileFormats, FiltersAndListsAreWrittenFromTheRows) {
    const TFormats Fonts = FontFormats();
    EXPECT_EQ(FilterOf(Fonts),
              "FF_1 font (*.ff1)|*.ff1|BDF font (*.bdf)|*.bdf|Text form (*.txt)|*.txt");
    EXPECT_EQ(JointFilterOf(FormatsBut(Fonts, Ff1FileFormat())),
              "BDF or text font (*.bdf, *.txt)|*.bdf;*.txt");
    EXPECT_EQ(KindsOf(TargetFormats(), "and"),
              "LVGL, LVGL binary, Adafruit GFX, OpenType bitmap, PSF, BMFont, BMFont XML, C array, "
              "PNG sheet, Godot image font and LÖVE image font");
    // A name is told by its whole ending, so ".pcf.gz" names PCF where ".gz" names nothing.
    EXPECT_EQ(FormatOfFile("/fonts/6x13.PCF.gz", ReadFormats()), &PcfFileFormat());
    EXPECT_EQ(FormatOfFile("/fonts/notes.gz", ReadFormats()), nullptr);
    EXPECT_EQ(FormatOfFile("/fonts/.bdf", ReadFormats()), nullptr);
    EXPECT_EQ(RenamedFor("/fonts/6x13.PCF.gz", PcfFileFormat(), Ff1FileFormat()),
              "/fonts/6x13.ff1");
}

} // namespace

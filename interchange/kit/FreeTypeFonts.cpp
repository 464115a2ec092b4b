/*
 * Turns the bytes of a font that FreeType can open into an FF_1 font. Gzipped bytes are inflated
 * first; then a reader made for that one font lists the strikes, settles on a size, chooses a
 * glyph for each slot, draws the chosen glyphs into levels and hands them to FontOfFoundGlyphs.
 * The size has to be set before glyphs are chosen, because choosing loads and compares glyphs as
 * well. The steps share one report, which they fill in turn, and two flags by which an earlier
 * step tells a later one how to read codes and how to count bits.
 */
#include "interchange/kit/FreeTypeFonts.h"

#include "font/FontError.h"
#include "interchange/kit/FileBytes.h"
#include "interchange/kit/FoundGlyphs.h"
#include "interchange/kit/Gunzip.h"
#include "platform/CodePages.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// FT_Done_FreeType also destroys the faces still open in the library, so each TFace must be gone
// before its TLibrary. The reader's faces are locals of its methods and the library is a member,
// which keeps that order.
struct TLibraryDone {
    void operator()(FT_Library Library) const { FT_Done_FreeType(Library); }
};
struct TFaceDone {
    void operator()(FT_Face Face) const { FT_Done_Face(Face); }
};
using TLibrary = std::unique_ptr<FT_LibraryRec_, TLibraryDone>;
using TFace = std::unique_ptr<FT_FaceRec_, TFaceDone>;

// FreeType's own texts of its errors, which its library may be built without.
struct TErrorText {
    int Code;
    const char* Text;
};
#undef FTERRORS_H_
// FreeType's error header is read a second time with these macros set, so its list of errors
// expands into the rows of ErrorTexts. Undefining the guard is what lets it be read again, and the
// closing row has a null text, which ErrorText skips.
#define FT_ERRORDEF(Error, Value, Text) {Value, Text},
#define FT_ERROR_START_LIST constexpr TErrorText ErrorTexts[] = {
#define FT_ERROR_END_LIST                                                                          \
    { 0, nullptr }                                                                                 \
    }                                                                                              \
    ;
#include FT_ERRORS_H

// FT_ERROR_BASE drops the module number that some builds of FreeType put in the upper bits, so an
// error matches its row whichever module raised it.
std::string ErrorText(FT_Error Error) {
    for (const TErrorText& Known : ErrorTexts)
        if (Known.Text && Known.Code == FT_ERROR_BASE(Error))
            return Known.Text;
    return "FreeType error " + std::to_string(Error);
}

// Where a strike is: the face of the file and the size of the face.
struct TStrike {
    int PixelSize = 0;
    long Face = 0;
    // The index among the face's fixed sizes, or -1 where an outline is scaled to PixelSize
    // instead.
    int Size = -1;
};

// Holds the bytes, the library and the report of one reading. Read adds to the report without
// clearing it, so an object serves for one call.
class TFreeTypeReader {
public:
    TFreeTypeReader(std::string Bytes, const std::string& Name, const TImportOptions& Options,
                    TLowCodes LowCodes)
        : Name(Name), Options(Options), LowCodes(LowCodes), Bytes(std::move(Bytes)) {
        // LoadGlyph raises this to the depth of the deepest glyph it meets, so it has to start
        // below every real depth.
        Report.Bits = 0;
        FT_Library Raw = nullptr;
        if (const FT_Error Error = FT_Init_FreeType(&Raw))
            Fail("FreeType cannot start (" + ErrorText(Error) + ")");
        Library.reset(Raw);
    }

    TImported Read() {
        TFace First = OpenFace(0);
        const std::vector<TStrike> Strikes = StrikesOf(First);
        for (const TStrike& Strike : Strikes)
            Report.Strikes.push_back(Strike.PixelSize);
        const TStrike Strike = ChosenStrike(First, Strikes);
        // A strike of face 0 and a scaled outline use the face already open; another is opened
        // only for a strike of a later face.
        TFace Face = Strike.Face == 0 ? std::move(First) : OpenFace(Strike.Face);
        SetSize(Face.get(), Strike);
        Report.PixelSize = Strike.PixelSize;
        TSlotChooser Chooser = ChooseGlyphs(Face.get());
        TFoundGlyphs Glyphs;
        // A slot with no choice stays empty, and FontOfFoundGlyphs passes over it.
        for (int Slot = 0; Slot < GlyphSlots; ++Slot)
            if (const auto& Choice = Chooser.Chosen(Slot))
                Glyphs[Slot] = LoadGlyph(Face.get(), Choice->Glyph);
        // This assignment must come before FontOfFoundGlyphs, which appends its own sentences
        // about cut glyphs to the same list; in the other order they would be lost.
        Report.LeftOut = Chooser.LeftOut();
        // The metrics are in 64ths of a pixel, and adding 63 before the shift rounds them up: an
        // ascender of 650 gives 713 >> 6, or 11 rows. The descender is negative below the
        // baseline, so its sign is turned first.
        const FT_Size_Metrics& Metrics = Face->size->metrics;
        Ttipofont1 Font =
            FontOfFoundGlyphs(Glyphs, static_cast<int>((Metrics.ascender + 63) >> 6),
                              static_cast<int>((-Metrics.descender + 63) >> 6), Options, Report);
        return {std::move(Font), Report};
    }

private:
    // Being noreturn, it can end a branch of a function that must give a value, as in MaxLevelOf.
    [[noreturn]] void Fail(const std::string& Reason) const {
        throw EFontError("Cannot read \"" + Name + "\": " + Reason + ".");
    }

    // Opening face 0 is also the test of the file: bytes in no format FreeType knows are refused
    // here.
    TFace OpenFace(long Index) {
        FT_Face Raw = nullptr;
        if (const FT_Error Error =
                FT_New_Memory_Face(Library.get(), reinterpret_cast<const FT_Byte*>(Bytes.data()),
                                   static_cast<FT_Long>(Bytes.size()), Index, &Raw))
            Fail("FreeType finds no font in it (" + ErrorText(Error) + ")");
        return TFace(Raw);
    }

    // Every strike of every face, smallest first.
    std::vector<TStrike> StrikesOf(const TFace& First) {
        std::vector<TStrike> Strikes;
        for (long Index = 0; Index < First->num_faces; ++Index) {
            // Face 0 is borrowed from First, while each later face is open only for its own turn
            // of the loop. A strike therefore keeps the index of its face, and Read opens that
            // face again if the strike is chosen.
            TFace Other = Index == 0 ? nullptr : OpenFace(Index);
            const FT_Face Face = Index == 0 ? First.get() : Other.get();
            for (int Size = 0; Size < Face->num_fixed_sizes; ++Size) {
                const FT_Bitmap_Size& Given = Face->available_sizes[Size];
                // y_ppem is in 64ths of a pixel and is rounded to the nearest: 810 gives 842 >> 6,
                // or 13. Where it is not given, the strike's height in pixels is used.
                const int Pixels =
                    Given.y_ppem > 0 ? static_cast<int>((Given.y_ppem + 32) >> 6) : Given.height;
                Strikes.push_back({Pixels, Index, Size});
            }
        }
        // The sort is stable, so among strikes of equal size the one from the earliest face stays
        // first, and ChosenStrike takes the first that fits.
        std::stable_sort(Strikes.begin(), Strikes.end(), [](const TStrike& A, const TStrike& B) {
            return A.PixelSize < B.PixelSize;
        });
        return Strikes;
    }

    // With no size asked for, the smallest strike wins, and a font without strikes is drawn at
    // DefaultOutlineSize. A size asked for must equal a strike's, or else be drawn from an
    // outline: with strikes of 12 and 16, asking for 14 raises an error that names both, unless
    // face 0 is scalable.
    TStrike ChosenStrike(const TFace& First, const std::vector<TStrike>& Strikes) const {
        const bool Scalable = FT_IS_SCALABLE(First.get());
        if (Options.PixelSize == 0 && !Strikes.empty())
            return Strikes.front();
        const int Wanted = Options.PixelSize == 0 ? DefaultOutlineSize : Options.PixelSize;
        for (const TStrike& Strike : Strikes)
            if (Strike.PixelSize == Wanted)
                return Strike;
        if (!Scalable) {
            std::string Sizes;
            for (const TStrike& Strike : Strikes)
                Sizes += (Sizes.empty() ? "" : ", ") + std::to_string(Strike.PixelSize);
            Fail("it holds strikes of " + (Sizes.empty() ? std::string("no size") : Sizes) +
                 " pixels, not " + std::to_string(Wanted));
        }
        // Fail does not return, so from here on face 0 has an outline. The upper limit is the
        // number of rows an FF_1 glyph can have.
        if (Wanted < 1 || Wanted > TallestGlyph)
            Fail("an outline font is drawn at 1 to " + std::to_string(TallestGlyph) +
                 " pixels, not " + std::to_string(Wanted));
        return {Wanted, 0, -1};
    }

    void SetSize(FT_Face Face, const TStrike& Strike) {
        // A width of 0 tells FreeType to use the height for both.
        const FT_Error Error =
            Strike.Size >= 0 ? FT_Select_Size(Face, Strike.Size)
                             : FT_Set_Pixel_Sizes(Face, 0, static_cast<FT_UInt>(Strike.PixelSize));
        if (Error)
            Fail("FreeType cannot set its size of " + std::to_string(Strike.PixelSize) +
                 " pixels (" + ErrorText(Error) + ")");
        // LoadGlyph reads this to report a scaled outline as 8 bits a pixel, whatever kind of
        // bitmap comes back.
        Outline = Strike.Size < 0;
    }

    // What codes 1 to 31 hold: an IBM PC code page's symbols (as do codes taken as code page
    // 850's), the DEC special graphics X11's fonts draw there for xterm, or the control
    // characters of the encoding.
    enum class TLowMeaning { Controls, LineDrawing, Symbols };

    // The glyph of each slot through the font's own encoding.
    TSlotChooser ChooseGlyphs(FT_Face Face) {
        TSlotChooser Chooser;
        // CharacterTable has to run before LowMeaningOf and the loop: it selects the charmap they
        // read, sets CodePageCodes, and writes the start of Report.Mapping, which is added to
        // further down.
        const auto Characters = CharacterTable(Face);
        const TLowMeaning Low = LowMeaningOf(Face);
        bool AnyLow = false;
        // One flag for each glyph, set when some code leads to it. Those left unset are offered at
        // the end as glyphs without a code.
        std::vector<bool> Coded(static_cast<std::size_t>(Face->num_glyphs), false);
        FT_UInt Glyph = 0;
        // FreeType marks the end of the charmap by giving glyph 0, so the glyph is tested and not
        // the code.
        for (FT_ULong Code = FT_Get_First_Char(Face, &Glyph); Glyph != 0;
             Code = FT_Get_Next_Char(Face, Code, &Glyph)) {
            if (Glyph < Coded.size())
                Coded[Glyph] = true;
            // A code beyond the table's 256 entries is moved past 0x10FFFF, the last Unicode code
            // point, so that it cannot pass for a character: code 300 becomes 0x11012C.
            const char32_t Character = !Characters                 ? static_cast<char32_t>(Code)
                                       : Code < Characters->size() ? (*Characters)[Code]
                                                                   : char32_t(0x110000 + Code);
            const bool LowCode = Character >= 1 && Character < 32;
            AnyLow |= LowCode;
            if (LowCode && Low == TLowMeaning::LineDrawing)
                Chooser.OfferLineDrawing(static_cast<int>(Character), Glyph);
            else if (LowCode && Low == TLowMeaning::Symbols)
                Chooser.Offer(SymbolOfControlCode(static_cast<int>(Character)), Glyph);
            else
                Chooser.Offer(Character, Glyph);
        }
        // The note is added only if the font has a glyph at one of these codes, so the report does
        // not describe a choice that touched nothing.
        if (AnyLow && Low != TLowMeaning::Controls)
            Report.Mapping += Low == TLowMeaning::LineDrawing
                                  ? "; codes 1 to 31 as the DEC special graphics X11's fonts draw"
                                  : "; codes 1 to 31 as code page 850's symbols";
        // Glyph 0 of every face is FreeType's or the font's missing-character glyph, which no
        // character names; a face may count places for glyphs that hold none.
        for (std::size_t Index = 1; Index < Coded.size(); ++Index)
            if (!Coded[Index] && IsGlyph(Face, static_cast<FT_UInt>(Index)))
                Chooser.OfferUncoded();
        return Chooser;
    }

    // The caller's wish and an IBM PC code page are looked at first and settle the matter.
    // Otherwise only a font with a BDF character set can mean line drawing, and only if its own
    // glyphs do not speak against it.
    TLowMeaning LowMeaningOf(FT_Face Face) const {
        if (LowCodes == TLowCodes::CodePageSymbols || CodePageCodes || IsIbmPcPage(CharsetOf(Face)))
            return TLowMeaning::Symbols;
        const char* Encoding = nullptr;
        const char* Registry = nullptr;
        // Only the success of the call matters here: it tells an X11 font, BDF or PCF, from other
        // kinds.
        const bool X11Font = FT_Get_BDF_Charset_ID(Face, &Encoding, &Registry) == 0;
        return X11Font && !DrawsControlPictures(Face) ? TLowMeaning::LineDrawing
                                                      : TLowMeaning::Controls;
    }

    // The match is exact, case included: CP437 and IBM-CP850 are accepted, while CP1252 is not,
    // being a Windows page.
    static bool IsIbmPcPage(const std::string& Charset) {
        static const std::vector<std::string> Pages = {"437", "737", "775", "850", "852", "855",
                                                       "857", "858", "860", "861", "862", "863",
                                                       "864", "865", "866", "869"};
        for (const std::string& Page : Pages)
            for (const char* Prefix : {"CP", "IBM", "IBM-CP"})
                if (Charset == Prefix + Page)
                    return true;
        return false;
    }

    // Whether an X11 font of Unicode draws something else than the DEC special graphics at codes
    // 1 to 31 (GNU Unifont draws the control characters' names there): none of the glyphs there
    // is the font's own glyph of the graphic of its code.
    static bool DrawsControlPictures(FT_Face Face) {
        // Without a Unicode charmap the graphics cannot be looked up by character, so nothing is
        // compared and the font counts as one with line drawing.
        if (!Face->charmap || Face->charmap->encoding != FT_ENCODING_UNICODE)
            return false;
        int Compared = 0;
        int Same = 0;
        for (int Code = 1; Code < 32; ++Code) {
            const FT_UInt AtCode = FT_Get_Char_Index(Face, static_cast<FT_ULong>(Code));
            const FT_UInt Graphic = FT_Get_Char_Index(Face, LineDrawingOfCode(Code));
            // A code says something only if both it and its graphic have a glyph.
            if (AtCode == 0 || Graphic == 0)
                continue;
            ++Compared;
            // The drawings are compared and not the glyph indexes, since a font may hold the same
            // picture twice under different indexes.
            Same += DrawingOf(Face, AtCode) == DrawingOf(Face, Graphic);
        }
        // A single match among the 31 codes is enough to take them for the DEC graphics. With
        // nothing to compare the answer is also false, which leaves LowMeaningOf at line drawing.
        return Compared > 0 && Same == 0;
    }

    // A glyph's bitmap and its place, to compare with another's.
    static std::string DrawingOf(FT_Face Face, FT_UInt Index) {
        if (FT_Load_Glyph(Face, Index, FT_LOAD_RENDER) != 0)
            return {};
        const FT_Bitmap& Bitmap = Face->glyph->bitmap;
        // Place and size go in front of the pixels, so the same bytes at another offset or in
        // another shape do not count as the same drawing.
        std::string Drawing = std::to_string(Face->glyph->bitmap_left) + " " +
                              std::to_string(Face->glyph->bitmap_top) + " " +
                              std::to_string(Bitmap.width) + " " + std::to_string(Bitmap.rows) +
                              ":";
        if (Bitmap.buffer)
            Drawing.append(reinterpret_cast<const char*>(Bitmap.buffer),
                           std::size_t(std::abs(Bitmap.pitch)) * Bitmap.rows);
        return Drawing;
    }

    // Any one of advance, bitmap width or outline points is enough, so a space, which has only an
    // advance, still counts as a glyph.
    static bool IsGlyph(FT_Face Face, FT_UInt Index) {
        return FT_Load_Glyph(Face, Index, FT_LOAD_DEFAULT) == 0 &&
               (Face->glyph->advance.x != 0 || Face->glyph->bitmap.width != 0 ||
                Face->glyph->outline.n_points != 0);
    }

    // The Unicode characters of a font's codes where its charmap is not Unicode, as its BDF
    // registry and encoding or its Windows character set name them; nothing where its codes are
    // Unicode or the set is unknown, so codes are taken as they are.
    std::optional<std::array<char32_t, 256>> CharacterTable(FT_Face Face) {
        // Success also makes the Unicode charmap the current one, which the later lookups by code
        // go through.
        if (FT_Select_Charmap(Face, FT_ENCODING_UNICODE) == 0) {
            Report.Mapping = "Unicode";
            return std::nullopt;
        }
        // The first charmap stands in for the Unicode one, as the walk over codes in ChooseGlyphs
        // needs a current charmap.
        if (Face->num_charmaps > 0)
            FT_Set_Charmap(Face, Face->charmaps[0]);
        // A font that names no character set and one whose set has no table both end in the code
        // page 850 case below.
        const std::string Charset = CharsetOf(Face);
        if (!Charset.empty())
            if (auto Table = CharsetToUnicode(Charset)) {
                Report.Mapping = Charset + " through Unicode";
                return Table;
            }
        Report.Mapping = "the font's own codes taken as code page 850's";
        // LowMeaningOf reads this flag and then takes codes 1 to 31 as symbols; the other codes go
        // to the chooser unchanged.
        CodePageCodes = true;
        return std::nullopt;
    }

    // The BDF properties are asked first, then the header of a Windows FNT font, and a font with
    // neither gives an empty name. Registry ISO8859 with encoding 1 gives ISO8859-1, while
    // MICROSOFT-CP1252 loses its first ten characters and becomes CP1252, the form the Windows
    // pages below use too.
    static std::string CharsetOf(FT_Face Face) {
        const char* Encoding = nullptr;
        const char* Registry = nullptr;
        if (FT_Get_BDF_Charset_ID(Face, &Encoding, &Registry) == 0 && Registry && Encoding) {
            const std::string Name = std::string(Registry) + "-" + Encoding;
            return Name.starts_with("MICROSOFT-") ? Name.substr(10) : Name;
        }
        FT_WinFNT_HeaderRec Header;
        if (FT_Get_WinFNT_Header(Face, &Header) == 0) {
            static const std::map<int, std::string> Pages = {
                {FT_WinFNT_ID_CP1252, "CP1252"}, {FT_WinFNT_ID_OEM, "CP437"},
                {FT_WinFNT_ID_CP1250, "CP1250"}, {FT_WinFNT_ID_CP1251, "CP1251"},
                {FT_WinFNT_ID_CP1253, "CP1253"}, {FT_WinFNT_ID_CP1254, "CP1254"},
                {FT_WinFNT_ID_CP1255, "CP1255"}, {FT_WinFNT_ID_CP1256, "CP1256"},
                {FT_WinFNT_ID_CP1257, "CP1257"}, {FT_WinFNT_ID_CP1258, "CP1258"},
                {FT_WinFNT_ID_CP874, "CP874"},   {FT_WinFNT_ID_MAC, "MACINTOSH"}};
            // A character set outside the list gives an empty name, the same as a font that names
            // none.
            const auto Found = Pages.find(Header.charset);
            return Found == Pages.end() ? std::string() : Found->second;
        }
        return {};
    }

    // The bitmap belongs to the face and is overwritten by the next load, so its pixels are copied
    // out as levels before this returns.
    TFoundGlyph LoadGlyph(FT_Face Face, FT_UInt Index) {
        if (const FT_Error Error = FT_Load_Glyph(Face, Index, FT_LOAD_RENDER))
            Fail("FreeType cannot draw glyph " + std::to_string(Index) + " (" + ErrorText(Error) +
                 ")");
        const FT_GlyphSlot Slot = Face->glyph;
        const FT_Bitmap& Bitmap = Slot->bitmap;
        TFoundGlyph Glyph;
        // The advance is in 64ths of a pixel and is rounded to the nearest: 540 gives 572 >> 6, or
        // 8.
        Glyph.Advance = static_cast<int>((Slot->advance.x + 32) >> 6);
        Glyph.Left = Slot->bitmap_left;
        Glyph.Top = Slot->bitmap_top;
        // FreeType may give a bitmap a size and no pixels to hold it; it draws nothing.
        Glyph.Width = Bitmap.buffer ? static_cast<int>(Bitmap.width) : 0;
        Glyph.Rows = Bitmap.buffer ? static_cast<int>(Bitmap.rows) : 0;
        // This comes before the rows are copied because it refuses the kinds of pixel LevelsOfRow
        // has no case for, which would otherwise be copied as one byte a pixel.
        Glyph.MaxLevel = MaxLevelOf(Bitmap);
        // The deepest glyph decides: one gray glyph among one-bit ones makes the report say 8.
        Report.Bits = std::max(Report.Bits, Outline ? 8 : BitsOf(Bitmap));
        Glyph.Levels.resize(std::size_t(Glyph.Width) * Glyph.Rows);
        // Rows in the bitmap lie Pitch bytes apart, which may be more than their pixels fill; in
        // Levels they follow one another without gaps, as FontOfFoundGlyphs expects.
        for (int Row = 0; Row < Glyph.Rows; ++Row)
            LevelsOfRow(Bitmap, Bitmap.buffer + static_cast<long>(Row) * Bitmap.pitch, Glyph.Width,
                        Glyph.Levels.data() + std::size_t(Row) * Glyph.Width);
        return Glyph;
    }

    // The level that stands for full ink, against which CodeOfLevel scales the others.
    int MaxLevelOf(const FT_Bitmap& Bitmap) const {
        switch (Bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return 1;
        case FT_PIXEL_MODE_GRAY2:
            return 3;
        case FT_PIXEL_MODE_GRAY4:
            return 15;
        case FT_PIXEL_MODE_GRAY:
            // num_grays counts the levels, so 256 of them end at 255. The floor of 1 covers a
            // bitmap that gives no useful count.
            return std::max(1, Bitmap.num_grays - 1);
        case FT_PIXEL_MODE_BGRA:
            return 255;
        default:
            Fail("its glyphs have pixels of a kind FF_1 cannot take (LCD or colour)");
        }
    }

    static int BitsOf(const FT_Bitmap& Bitmap) {
        switch (Bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return 1;
        case FT_PIXEL_MODE_GRAY2:
            return 2;
        case FT_PIXEL_MODE_GRAY4:
            return 4;
        // MaxLevelOf has already refused the other kinds, so this is reached for gray and BGRA
        // pixels.
        default:
            return 8;
        }
    }

    // The levels of Width pixels packed Bits to a byte, the first in the top bits: whole bytes
    // through a table of the levels each byte holds.
    template <int Bits>
    static void LevelsOfPacked(const unsigned char* Row, int Width, std::uint8_t* Levels) {
        constexpr int PerByte = 8 / Bits;
        using TByteLevels = std::array<std::array<std::uint8_t, PerByte>, 256>;
        // Built on first use, once for each value of Bits. With 2 bits a pixel, byte 0xB4 is 10 11
        // 01 00 and gives the levels 2, 3, 1 and 0, the first pixel being shifted down by 6 and
        // the next by 4.
        static const TByteLevels Table = [] {
            TByteLevels Made{};
            for (int Byte = 0; Byte < 256; ++Byte)
                for (int Pixel = 0; Pixel < PerByte; ++Pixel)
                    Made[std::size_t(Byte)][std::size_t(Pixel)] = static_cast<std::uint8_t>(
                        (Byte >> (8 - Bits - Bits * Pixel)) & ((1 << Bits) - 1));
            return Made;
        }();
        // A last byte that is only partly used gives just its leading pixels, so nothing is
        // written past Width: 10 one-bit pixels copy 8 levels from the first byte and 2 from the
        // second.
        const int Whole = Width / PerByte;
        for (int Byte = 0; Byte < Whole; ++Byte, Levels += PerByte)
            std::memcpy(Levels, Table[Row[Byte]].data(), PerByte);
        if (Width % PerByte != 0)
            std::memcpy(Levels, Table[Row[Whole]].data(), std::size_t(Width % PerByte));
    }

    // The levels of a row of Width pixels, the bitmap's kind of pixel chosen once a row.
    static void LevelsOfRow(const FT_Bitmap& Bitmap, const unsigned char* Row, int Width,
                            std::uint8_t* Levels) {
        switch (Bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return LevelsOfPacked<1>(Row, Width, Levels);
        case FT_PIXEL_MODE_GRAY2:
            return LevelsOfPacked<2>(Row, Width, Levels);
        case FT_PIXEL_MODE_GRAY4:
            return LevelsOfPacked<4>(Row, Width, Levels);
        case FT_PIXEL_MODE_BGRA:
            // The fourth byte of a BGRA pixel is its alpha, so coverage becomes ink and the colour
            // is dropped.
            for (int Column = 0; Column < Width; ++Column)
                Levels[Column] = Row[4 * Column + 3];
            return;
        default:
            std::copy(Row, Row + Width, Levels);
        }
    }

    std::string Name;
    TImportOptions Options;
    TLowCodes LowCodes;
    // Whether the font's codes are taken as code page 850's, having no character set that says.
    bool CodePageCodes = false;
    // FreeType reads the faces from these bytes, so they outlive every face.
    std::string Bytes;
    // Declared after Bytes and so destroyed before it, which matters because closing the library
    // may still close faces that read from them.
    TLibrary Library;
    TImportReport Report;
    bool Outline = false;
};

} // namespace

// The file's name serves twice: to open the file, and to name the font in error messages.
TImported ReadWithFreeType(const std::string& FileName, const TImportOptions& Options) {
    return ReadBytesWithFreeType(WholeFile(FileName), FileName, Options);
}

// Bytes is the function's own copy, so it can be inflated in place and then moved into the reader,
// which keeps it for as long as it has faces open.
TImported ReadBytesWithFreeType(std::string Bytes, const std::string& Name,
                                const TImportOptions& Options, TLowCodes LowCodes) {
    // FreeType reads a compressed PCF itself, but goes back to the start of the stream at every
    // glyph that lies before the last one read; inflated once, the glyphs are read in any order.
    if (IsGzip(Bytes))
        Bytes = Gunzipped(Bytes, Name);
    // The reader is a temporary that lasts until Read has returned, so the library and the bytes
    // are released here on success and on an exception alike.
    return TFreeTypeReader(std::move(Bytes), Name, Options, LowCodes).Read();
}

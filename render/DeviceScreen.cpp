/*
 * Text becomes a picture in two stages: it is first set into a TScreen of values, one byte a
 * pixel, and only then painted through a palette at a zoom. PlaceText decides where the characters
 * stand, PutGlyph and PutMark write levels or the missing mark there through Put, and DrawScreen
 * turns the values into canvas colours with ColourOf. DrawDevice runs the whole path from one
 * TDeviceSettings. Calls share nothing but the constant tables of sizes and palettes.
 */
#include "render/DeviceScreen.h"

#include "render/TextDrawing.h"

#include <algorithm>

namespace {

// A character to draw and its top left corner in screen pixels; SetOnScreen takes a negative Slot
// as a missing glyph.
struct TPlaced {
    int Slot;
    int X;
    int Y;
};

// Each character's place, wrapped as a text editor wraps: at the space before a word that would
// pass the right edge, or inside a word longer than a line; spaces that end a wrapped line are
// dropped.
std::vector<TPlaced> PlaceText(const Ttipofont1& Font, const TScreenText& Text) {
    // Runs parallel to Text.Text, one entry a character, so one Index reads both.
    const std::vector<int> Slots = SlotsOfCharacters(Text.Text);
    const int LineHeight = std::max(RowsOf(Font), 1) + Text.LineSpacing;
    std::vector<TPlaced> Placed;
    int X = Text.Left, Y = Text.Top;
    bool Wrapped = false;
    const auto NewLine = [&] {
        X = Text.Left;
        Y += LineHeight;
        Wrapped = true;
    };
    for (std::size_t Index = 0; Index < Slots.size();) {
        if (Text.Text[Index] == U' ') {
            // Spaces are not placed, they only move X on, and those that begin the whole text
            // indent it. Spaces that run past the right edge cost nothing, as the next word's
            // NewLine sets X back.
            if (!(Wrapped && X == Text.Left))
                X += WidthOnLine(Font, Slots[Index]) + Text.Spacing;
            ++Index;
            continue;
        }
        std::size_t End = Index;
        int WordWidth = 0;
        for (; End < Slots.size() && Text.Text[End] != U' '; ++End)
            WordWidth += WidthOnLine(Font, Slots[End]) + (End > Index ? Text.Spacing : 0);
        // The spacing after a word's last glyph does not count: with Left 0, Right 128 and X 100,
        // a word of 28 pixels fits and one of 29 moves down. A word already at the left edge
        // stays, or it would leave an empty line above it.
        if (X > Text.Left && X + WordWidth > Text.Right)
            NewLine();
        for (; Index < End; ++Index) {
            const int Width = WidthOnLine(Font, Slots[Index]);
            // Breaks a word longer than a line; a glyph wider than the line itself is still
            // placed, at the left edge.
            if (X > Text.Left && X + Width > Text.Right)
                NewLine();
            Placed.push_back({Slots[Index], X, Y});
            X += Width + Text.Spacing;
        }
    }
    return Placed;
}

// Glyphs and marks are both written through here, so they may run over the screen's edges.
void Put(TScreen& Screen, int X, int Y, std::uint8_t Value) {
    if (X >= 0 && Y >= 0 && X < Screen.Width && Y < Screen.Height)
        Screen.Pixels[std::size_t(Y) * Screen.Width + X] = Value;
}

// Level 0 is skipped, not written, so a glyph's empty pixels do not wipe out what another has put
// there.
void PutGlyph(TScreen& Screen, const TLetter& Letter, int Left, int Top) {
    for (int Row = 0; Row < Letter.Height; ++Row)
        for (int Column = 0; Column < Letter.Width; ++Column)
            if (const std::uint8_t Level = BrightnessOfCode[Letter.Code(Column, Row) & 3])
                Put(Screen, Left + Column, Top + Row, Level);
}

void PutMark(TScreen& Screen, int Left, int Top, int Width, int Height) {
    for (int Column = 0; Column < Width; ++Column) {
        Put(Screen, Left + Column, Top, MissingMark);
        Put(Screen, Left + Column, Top + Height - 1, MissingMark);
    }
    for (int Row = 0; Row < Height; ++Row) {
        Put(Screen, Left, Top + Row, MissingMark);
        Put(Screen, Left + Width - 1, Top + Row, MissingMark);
    }
}

// Each channel at 7/8, rounded down: white gives 0xDFDFDF, while black stays black and shows no
// grid. Dividing before shifting back keeps a channel's remainder out of the one below it.
TColor Shade(TColor Colour) {
    const auto Channel = [&](int Shift) { return ((Colour >> Shift) & 0xFF) * 7 / 8 << Shift; };
    return Channel(16) | Channel(8) | Channel(0);
}

} // namespace

TColor ColourOf(const TDevicePalette& Palette, std::uint8_t Value, int Row) {
    // Comes before Levels is read, since the mark's value 4 lies past its four entries.
    if (Value == MissingMark)
        return GapMarkColor;
    // Lit is judged by colour, not by level: on the yellow and blue panel level 1 is black like
    // level 0 and stays so in the top band, while level 3 is 0xFFE000 on row 15 and 0x30A0FF on
    // row 16.
    if (Row < Palette.TopRows && Palette.Levels[Value] != Palette.Levels[0])
        return Palette.TopLit;
    return Palette.Levels[Value];
}

const std::vector<TScreenSize>& ScreenSizes() {
    static const std::vector<TScreenSize> Sizes = {
        {"128x32 OLED", 128, 32},      {"128x64 OLED", 128, 64},  {"240x135 TFT", 240, 135},
        {"296x128 e-paper", 296, 128}, {"320x240 TFT", 320, 240}, {"400x300 e-paper", 400, 300},
    };
    return Sizes;
}

// Built on the first call and not changed after, so pointers to its entries stay good.
// TDeviceSettings starts with the first entry, so moving another to the front changes the default.
const std::vector<TDevicePalette>& DevicePalettes() {
    static const std::vector<TDevicePalette> Palettes = {
        {"oled-white", "OLED, white", {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF}},
        {"oled-blue", "OLED, blue", {0x000000, 0x000000, 0x30A0FF, 0x30A0FF}},
        // The two-colour SSD1306 panels: their top 16 rows yellow, the rest blue.
        {"oled-yellow-blue",
         "OLED, yellow top band over blue",
         {0x000000, 0x000000, 0x30A0FF, 0x30A0FF},
         0xFFE000,
         16},
        // A grey OLED of 16 levels: the four levels fall on its levels 0, 5, 10 and 15 exactly.
        {"oled-grey", "Grey OLED, 16 levels on black", {0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF}},
        // The four greys of 4-grey e-paper panels, the fullest ink the darkest.
        {"epaper-grey", "E-paper, 4 greys", {0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000}},
        {"epaper", "E-paper, black on white", {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000}},
        {"lcd-green", "LCD, dark on green", {0x9BBC0F, 0x9BBC0F, 0x0F380F, 0x0F380F}},
        {"inverted", "Inverted: dark greys on white", {0xFFFFFF, 0xAAAAAA, 0x555555, 0x000000}},
        {"font", "The font's own colours", {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF}},
    };
    return Palettes;
}

// Matches Name exactly, not Caption; null when no palette has it.
const TDevicePalette* DevicePaletteNamed(const std::string& Name) {
    for (const TDevicePalette& Palette : DevicePalettes())
        if (Palette.Name == Name)
            return &Palette;
    return nullptr;
}

TScreen SetOnScreen(const Ttipofont1& Font, const TScreenText& Text, int Width, int Height) {
    TScreen Screen{Width, Height, std::vector<std::uint8_t>(std::size_t(Width) * Height, 0)};
    const int Rows = std::max(RowsOf(Font), 1);
    for (const TPlaced& Place : PlaceText(Font, Text)) {
        // A slot without a glyph gets the same mark as a character without a slot.
        if (Place.Slot >= 0 && Font.Letters[Place.Slot].Present)
            PutGlyph(Screen, Font.Letters[Place.Slot], Place.X, Place.Y);
        else
            PutMark(Screen, Place.X, Place.Y, WidthOnLine(Font, Place.Slot), Rows);
    }
    return Screen;
}

void DrawScreen(TCanvas& Canvas, const TScreen& Screen, const TDevicePalette& Palette, int Zoom,
                bool Gap, int Left, int Top) {
    // At zoom 4 with Gap, three of a pixel's four columns and rows are painted and the last keeps
    // the shade filled in first.
    const int Lit = Gap && Zoom >= 2 ? Zoom - 1 : Zoom;
    Canvas.Brush.Color = Shade(Palette.Levels[0]);
    Canvas.FillRect({Left, Top, Left + Screen.Width * Zoom, Top + Screen.Height * Zoom});
    for (int Y = 0; Y < Screen.Height; ++Y) {
        const int RowTop = Top + Y * Zoom;
        for (int X = 0; X < Screen.Width; ++X) {
            Canvas.Brush.Color =
                ColourOf(Palette, Screen.Pixels[std::size_t(Y) * Screen.Width + X], Y);
            Canvas.FillRect({Left + X * Zoom, RowTop, Left + X * Zoom + Lit, RowTop + 1});
        }
        // The row was painted one canvas pixel high; the copy gives it its full height without
        // filling each pixel again.
        Canvas.CopyRow(RowTop, RowTop + 1, RowTop + Lit);
    }
}

TScreenText PlacedOnScreen(const std::u32string& Text, int Spacing,
                           const TDeviceSettings& Settings) {
    // As a margin, X serves for the top too and Y is not read: a width of 128 and X 4 set lines
    // from 4 to 124.
    return {Text,
            Settings.X,
            Settings.AtPoint ? Settings.Y : Settings.X,
            Settings.AtPoint ? Settings.Width : Settings.Width - Settings.X,
            Settings.LineSpacing,
            Spacing};
}

void DrawDevice(TCanvas& Canvas, const Ttipofont1& Font, const std::u32string& Text, int Spacing,
                const TDeviceSettings& Settings, int Left, int Top) {
    // Settings.Palette must not be null.
    DrawScreen(
        Canvas,
        SetOnScreen(Font, PlacedOnScreen(Text, Spacing, Settings), Settings.Width, Settings.Height),
        *Settings.Palette, Settings.Zoom, Settings.Gap, Left, Top);
}

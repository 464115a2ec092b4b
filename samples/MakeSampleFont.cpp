// Makes a sample FF_1 font from a font face installed on the system: each printable character of
// code page 850 below 127 is rendered with anti-aliasing and reduced to the four pixel codes, and
// character code c goes into slot c + 1, where the editor's character lookup finds it.
//
// Usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT

#include "platform/CodePages.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

constexpr int Slots = 128;
constexpr int HeaderSize = 386;
constexpr int FirstPrintable = 32;

// Code 1 is white, 3 silver and 2 grey on the editor's black, so coverage maps in that order.
std::uint8_t PixelCode(int Grey) {
    if (Grey >= 204)
        return 1;
    if (Grey >= 140)
        return 3;
    if (Grey >= 64)
        return 2;
    return 0;
}

struct TGlyph {
    int Width = 0;
    std::vector<std::uint8_t> Bitmap; // packed rows, four codes a byte, first in bits 7-6
};

TGlyph RenderGlyph(const QFont& Font, const QFontMetrics& Metrics, char32_t Character, int Height) {
    const QString Text = QString::fromStdU32String(std::u32string(1, Character));
    TGlyph Glyph;
    Glyph.Width = std::clamp(Metrics.horizontalAdvance(Text), 1, 255);
    QImage Image(Glyph.Width, Height, QImage::Format_Grayscale8);
    Image.fill(0);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setFont(Font);
    Painter.setPen(Qt::white);
    Painter.drawText(0, Metrics.ascent(), Text);
    Painter.end();
    const int RowBytes = (Glyph.Width + 3) / 4;
    for (int Y = 0; Y < Height; ++Y) {
        std::vector<std::uint8_t> Row(RowBytes, 0);
        for (int X = 0; X < Glyph.Width; ++X)
            Row[X / 4] |= PixelCode(Image.constScanLine(Y)[X]) << (6 - 2 * (X % 4));
        Glyph.Bitmap.insert(Glyph.Bitmap.end(), Row.begin(), Row.end());
    }
    return Glyph;
}

std::vector<std::uint8_t> PackFont(const std::vector<TGlyph>& Glyphs, int Height) {
    std::vector<std::uint8_t> File(HeaderSize, 0);
    File[0] = static_cast<std::uint8_t>(Height);
    for (int Slot = 0; Slot < Slots; ++Slot) {
        const TGlyph& Glyph = Glyphs[Slot];
        File[1] = std::max<std::uint8_t>(File[1], static_cast<std::uint8_t>(Glyph.Width));
        File[2 + Slot] = static_cast<std::uint8_t>(Glyph.Width);
        if (Glyph.Width == 0)
            continue;
        const std::size_t Offset = File.size();
        File[2 + Slots + 2 * Slot] = static_cast<std::uint8_t>(Offset & 0xFF);
        File[2 + Slots + 2 * Slot + 1] = static_cast<std::uint8_t>(Offset >> 8);
        File.insert(File.end(), Glyph.Bitmap.begin(), Glyph.Bitmap.end());
    }
    return File;
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
    if (ArgumentCount != 4) {
        std::cerr << "usage: MakeSampleFont FAMILY PIXEL-SIZE OUTPUT\n";
        return 2;
    }
    QGuiApplication Toolkit(ArgumentCount, Arguments);
    QFont Font(QString::fromLocal8Bit(Arguments[1]));
    Font.setPixelSize(std::atoi(Arguments[2]));
    Font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics Metrics(Font);
    const int Height = std::min(Metrics.height(), 254);

    std::vector<TGlyph> Glyphs(Slots);
    for (int Code = FirstPrintable; Code + 1 < Slots; ++Code)
        Glyphs[Code + 1] = RenderGlyph(Font, Metrics, OemCharToUnicode(Code), Height);

    const std::vector<std::uint8_t> File = PackFont(Glyphs, Height);
    if (File.size() > 65536) {
        std::cerr << "MakeSampleFont: the glyphs do not fit below offset 65536\n";
        return 1;
    }
    std::ofstream Output(Arguments[3], std::ios::binary);
    Output.write(reinterpret_cast<const char*>(File.data()),
                 static_cast<std::streamsize>(File.size()));
    if (!Output) {
        std::cerr << "MakeSampleFont: cannot write " << Arguments[3] << "\n";
        return 1;
    }
    std::cout << Arguments[3] << ": height " << Height << ", " << File.size() << " bytes\n";
    return 0;
}

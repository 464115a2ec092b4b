#pragma once

#include "platform/Graphics.h"

#include <array>
#include <cstdint>
#include <string>

// Draws into a raster of 32-bit pixels that the paint box owns, with exact integer rules: FillRect
// leaves out the right and bottom edges, LineTo leaves out its end point, and anything outside the
// clip rectangle (the whole surface, unless a paint box repaints a part of itself) is clipped.
class TCanvas {
public:
    // One pixel of the surface: assigning a colour sets it, reading gives its colour. Pixels
    // outside the surface ignore writes and read as black.
    class TPixel {
    public:
        TPixel& operator=(TColor Color) {
            if (Canvas.Clipped(X, Y))
                Canvas.Row(Y)[X] = Opaque | Color;
            return *this;
        }
        operator TColor() const { return Inside() ? Canvas.Row(Y)[X] & ~Opaque : clBlack; }

    private:
        friend class TCanvas;
        TPixel(TCanvas& Canvas, int X, int Y) : Canvas(Canvas), X(X), Y(Y) {}
        bool Inside() const { return Canvas.Contains(X, Y); }

        TCanvas& Canvas;
        int X;
        int Y;
    };

    // What TextOut writes with: a line of text Height pixels high, in Color.
    struct TTextFont {
        int Height = 12;
        bool Bold = false;
        TColor Color = clWhite;
    };

    // Writes text for a canvas; the layer's boxes attach one to theirs.
    class TTextWriter {
    public:
        virtual ~TTextWriter() = default;
        virtual void Write(int X, int Y, const std::string& Text, const TTextFont& Font,
                           const TRect& Clip) = 0;
        virtual int Width(const std::string& Text, const TTextFont& Font) const = 0;
    };

    TBrush Brush;
    TPen Pen;
    TTextFont Font;

    TPixel Pixels(int X, int Y) { return TPixel(*this, X, Y); }
    void FillRect(const TRect& Rect);
    // Copies the pixel row FromY onto the rows from Top to Bottom, Bottom left out.
    void CopyRow(int FromY, int Top, int Bottom);
    void MoveTo(int X, int Y);
    // Sets Count pixels from (X, Y) rightwards to the colours their indexes pick from Palette;
    // index 0 leaves its pixel as it is. Clipped like every drawing.
    void DrawIndexedRow(int X, int Y, const std::uint8_t* Indexes, int Count,
                        const std::array<TColor, 4>& Palette);
    void LineTo(int X, int Y);
    // Copies the part Source of another canvas onto the part Dest of this one, scaled without
    // smoothing: each pixel of Dest takes the pixel of Source its place falls on. Clipped like
    // every drawing.
    void CopyRect(const TRect& Dest, const TCanvas& From, const TRect& Source);
    // Writes a line of UTF-8 text with its top left corner at (X, Y), clipped like every drawing.
    // A canvas over plain memory, with no text writer, writes none.
    void TextOut(int X, int Y, const std::string& Text);
    // How wide TextOut writes a text; 0 without a text writer.
    int TextWidth(const std::string& Text) const;

    int Width() const { return SurfaceWidth; }
    int Height() const { return SurfaceHeight; }
    // Where drawing reaches: the whole surface, or the part a paint box repaints.
    TRect ClipRect() const { return Clip; }

    // The layer points the canvas at the raster it draws into, and confines drawing to a part of
    // it.
    void Attach(std::uint32_t* Bits, int Stride, int Width, int Height);
    void SetClipRect(const TRect& Rect);
    void AttachTextWriter(TTextWriter* Writer) { TextWriter = Writer; }

private:
    static constexpr std::uint32_t Opaque = 0xFF000000;

    bool Contains(int X, int Y) const {
        return static_cast<unsigned>(X) < static_cast<unsigned>(SurfaceWidth) &&
               static_cast<unsigned>(Y) < static_cast<unsigned>(SurfaceHeight);
    }
    bool Clipped(int X, int Y) const {
        return X >= Clip.Left && X < Clip.Right && Y >= Clip.Top && Y < Clip.Bottom;
    }
    std::uint32_t* Row(int Y) const { return Bits + static_cast<std::ptrdiff_t>(Y) * Stride; }
    void FillSpan(int Y, int Left, int Right, TColor Color);
    void DrawHorizontal(int Y, int Left, int Right);
    void DrawVertical(int X, int Top, int Bottom);
    void DrawSlanted(int X, int Y);

    std::uint32_t* Bits = nullptr;
    int Stride = 0; // pixels from one row to the next
    int SurfaceWidth = 0;
    int SurfaceHeight = 0;
    TRect Clip;
    int PenX = 0;
    int PenY = 0;
    TTextWriter* TextWriter = nullptr;
};

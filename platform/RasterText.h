#pragma once

// Inside the layer only: the text writer of a box's raster, which writes with the toolkit's fonts
// into the raster a canvas draws on. One painter serves a whole paint.

#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>
#include <memory>

class TRasterTextWriter : public TCanvas::TTextWriter {
public:
    explicit TRasterTextWriter(QImage& Raster) : Raster(Raster) {}

    void Write(int X, int Y, const std::string& Text, const TCanvas::TTextFont& Font,
               const TRect& Clip) override;
    int Width(const std::string& Text, const TCanvas::TTextFont& Font) const override;
    // Ends the paint: what was written is in the raster.
    void Finish() { Painter.reset(); }

private:
    QImage& Raster;
    std::unique_ptr<QPainter> Painter;
};

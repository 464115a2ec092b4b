#pragma once

// Inside the layer only: the text writer of a box's raster, which writes with the toolkit's fonts
// into the raster a canvas draws on. Each text is laid out once and kept: a view writes the same
// labels at every paint.

#include "platform/Canvas.h"

#include <QImage>
#include <map>
#include <string>
#include <tuple>

class TRasterTextWriter : public TCanvas::TTextWriter {
public:
    explicit TRasterTextWriter(QImage& Raster) : Raster(Raster) {}

    void Write(int X, int Y, const std::string& Text, const TCanvas::TTextFont& Font,
               const TRect& Clip) override;
    int Width(const std::string& Text, const TCanvas::TTextFont& Font) const override;

private:
    const QImage& ImageOf(const std::string& Text, const TCanvas::TTextFont& Font);

    QImage& Raster;
    std::map<std::tuple<int, bool, TColor, std::string>, QImage> Images;
};

// Makes Raster Size big, a new one filled with Ground, and has Canvas draw on it and Text write
// on it; true when the raster is new.
bool FitRaster(QImage& Raster, QSize Size, QColor Ground, TCanvas& Canvas, TRasterTextWriter& Text);

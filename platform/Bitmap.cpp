#include "platform/Bitmap.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"

#include <QFile>
#include <QImage>

TBitmap::TBitmap(int Width, int Height)
    : Canvas(std::make_unique<TCanvas>()),
      Image(std::make_unique<QImage>(Width, Height, QImage::Format_RGB32)) {
    Image->fill(Qt::black);
    Canvas->Attach(reinterpret_cast<std::uint32_t*>(Image->bits()), Image->bytesPerLine() / 4,
                   Width, Height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SaveToFile(const std::string& FileName, int Scale) const {
    const QImage Scaled = Scale == 1
                              ? *Image
                              : Image->scaled(Image->width() * Scale, Image->height() * Scale,
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!Scaled.save(QFile::decodeName(QByteArray::fromStdString(FileName)), "PNG"))
        throw EFCreateError("Cannot write picture \"" + ExpandFileName(FileName) +
                            "\". The folder may not exist or may not be writable.");
}

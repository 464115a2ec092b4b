#include "platform/Bitmap.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QImage>

namespace {

constexpr int DotsPerMeter = 3780;

} // namespace

TBitmap::TBitmap(int Width, int Height)
    : Canvas(std::make_unique<TCanvas>()),
      Image(std::make_unique<QImage>(Width, Height, QImage::Format_RGB32)) {
    Image->fill(Qt::black);
    // A picture says 96 dots an inch wherever it is made, so that the window and ff1 write the
    // same file, whatever screen the window is on.
    Image->setDotsPerMeterX(DotsPerMeter);
    Image->setDotsPerMeterY(DotsPerMeter);
    Canvas->Attach(reinterpret_cast<std::uint32_t*>(Image->bits()), Image->bytesPerLine() / 4,
                   Width, Height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SaveToFile(const std::string& FileName, int Scale) const {
    const QImage Scaled = Scale == 1
                              ? *Image
                              : Image->scaled(Image->width() * Scale, Image->height() * Scale,
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Encoded in memory and written by the safe writer, like every file the programs write.
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Scaled.save(&Buffer, "PNG"))
        throw EFCreateError("Cannot save picture \"" + ExpandFileName(FileName) +
                            "\". It could not be encoded as PNG.");
    ReplaceFile(FileName, Bytes.constData(), static_cast<std::size_t>(Bytes.size()), "picture",
                nullptr);
}

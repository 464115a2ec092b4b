#include "platform/Bitmap.h"

#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <csetjmp>
#include <png.h>

namespace {

// A picture says 96 dots an inch wherever it is made, so that the window and ff1 write the same
// file, whatever screen the window is on.
constexpr png_uint_32 DotsPerMeter = 3780;

constexpr std::uint32_t OpaqueBlack = 0xff000000;

// One row of the picture as PNG holds it, red, green and blue a pixel, each pixel Scale times.
void FillRgbRow(const std::uint32_t* Pixels, int Width, int Scale, png_byte* Row) {
    for (int X = 0; X < Width; ++X)
        for (int Copy = 0; Copy < Scale; ++Copy) {
            *Row++ = static_cast<png_byte>(Pixels[X] >> 16);
            *Row++ = static_cast<png_byte>(Pixels[X] >> 8);
            *Row++ = static_cast<png_byte>(Pixels[X]);
        }
}

// The library's writes land here; a failure to grow the bytes is a failure of the encoding.
void AppendBytes(png_structp Png, png_bytep Data, png_size_t Length) {
    auto* Bytes = static_cast<std::string*>(png_get_io_ptr(Png));
    bool Grown = true;
    try {
        Bytes->append(reinterpret_cast<const char*>(Data), Length);
    } catch (...) {
        Grown = false;
    }
    if (!Grown)
        png_error(Png, "out of memory");
}

void FlushNothing(png_structp) {}

// The library's own words on a failure or a warning go to no one: the caller says what failed.
[[noreturn]] void FailEncoding(png_structp Png, png_const_charp) {
    png_longjmp(Png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Encodes the picture into Bytes; false when the library fails. The library reports a failure by
// jumping back to the setjmp below, so every object with a destructor is made before it.
bool EncodePng(const std::uint32_t* Pixels, int Width, int Height, int Scale, std::string& Bytes,
               std::vector<png_byte>& Row) {
    png_structp Png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailEncoding, IgnoreWarning);
    if (Png == nullptr)
        return false;
    png_infop Info = png_create_info_struct(Png);
    if (Info == nullptr || setjmp(png_jmpbuf(Png))) {
        png_destroy_write_struct(&Png, &Info);
        return false;
    }
    png_set_write_fn(Png, &Bytes, AppendBytes, FlushNothing);
    const auto ScaledWidth = static_cast<png_uint_32>(Width) * Scale;
    const auto ScaledHeight = static_cast<png_uint_32>(Height) * Scale;
    png_set_IHDR(Png, Info, ScaledWidth, ScaledHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(Png, Info, DotsPerMeter, DotsPerMeter, PNG_RESOLUTION_METER);
    png_write_info(Png, Info);
    for (int Y = 0; Y < Height; ++Y) {
        FillRgbRow(Pixels + static_cast<std::size_t>(Y) * Width, Width, Scale, Row.data());
        for (int Copy = 0; Copy < Scale; ++Copy)
            png_write_row(Png, Row.data());
    }
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

} // namespace

TBitmap::TBitmap(int Width, int Height)
    : Canvas(std::make_unique<TCanvas>()),
      Pixels(static_cast<std::size_t>(Width) * Height, OpaqueBlack) {
    Canvas->Attach(Pixels.data(), Width, Width, Height);
}

// Defined here because the header only declares QImage, and deleting one needs the full type.
TBitmap::~TBitmap() = default;

void TBitmap::SaveToFile(const std::string& FileName, int Scale) const {
    // Encoded in memory and written by the safe writer, like every file the programs write.
    std::string Bytes;
    std::vector<png_byte> Row(static_cast<std::size_t>(Width()) * Scale * 3);
    if (!EncodePng(Pixels.data(), Width(), Height(), Scale, Bytes, Row))
        throw EFCreateError("Cannot save picture \"" + ExpandFileName(FileName) +
                            "\". It could not be encoded as PNG.");
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "picture", nullptr);
}

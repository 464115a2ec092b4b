#include "platform/PngPicture.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <png.h>

namespace {

constexpr std::size_t SignatureBytes = 8;

// Where the library reads from, and what went wrong: plain data, since the library's failures
// jump over every frame between them and the decoder.
struct TSource {
    const unsigned char* Bytes;
    std::size_t Size;
    std::size_t At;
    bool CutShort;
    char Message[200];
};

void ReadFromSource(png_structp Png, png_bytep Data, png_size_t Length) {
    auto* Source = static_cast<TSource*>(png_get_io_ptr(Png));
    if (Length > Source->Size - Source->At) {
        Source->CutShort = true;
        png_error(Png, "the file ends early");
    }
    std::memcpy(Data, Source->Bytes + Source->At, Length);
    Source->At += Length;
}

// The library's words on a failure are kept for the reason; its warnings (an ancillary chunk it
// skips) change nothing of the picture.
[[noreturn]] void FailDecoding(png_structp Png, png_const_charp Message) {
    auto* Source = static_cast<TSource*>(png_get_error_ptr(Png));
    std::snprintf(Source->Message, sizeof Source->Message, "%s", Message);
    png_longjmp(Png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

enum class TDecoded { Done, Failed, TooLarge, NoMemory };

// Every kind of pixel becomes four bytes: a palette and grey of fewer bits expand, a transparent
// colour becomes alpha, 16 bits round to 8, grey becomes RGB, and alpha is added where there is
// none.
void AskForRgba(png_structp Png) {
    png_set_expand(Png);
    png_set_scale_16(Png);
    png_set_gray_to_rgb(Png);
    png_set_add_alpha(Png, 0xFF, PNG_FILLER_AFTER);
}

// The library reports a failure by jumping back to the setjmp below, so nothing with a destructor
// lives in this frame or in the callbacks it jumps over.
TDecoded Decode(TSource& Source, TRgbaPicture& Picture) {
    png_structp Png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &Source, FailDecoding, IgnoreWarning);
    if (Png == nullptr)
        return TDecoded::NoMemory;
    png_infop Info = png_create_info_struct(Png);
    if (Info == nullptr) {
        png_destroy_read_struct(&Png, nullptr, nullptr);
        return TDecoded::NoMemory;
    }
    if (setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        return TDecoded::Failed;
    }
    png_set_read_fn(Png, &Source, ReadFromSource);
    png_read_info(Png, Info);
    Picture.Width = static_cast<int>(png_get_image_width(Png, Info));
    Picture.Height = static_cast<int>(png_get_image_height(Png, Info));
    if (Picture.Width > LargestPictureSide || Picture.Height > LargestPictureSide ||
        static_cast<long long>(Picture.Width) * Picture.Height > LargestPicturePixels) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        return TDecoded::TooLarge;
    }
    AskForRgba(Png);
    const int Passes = png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    const std::size_t RowBytes = static_cast<std::size_t>(Picture.Width) * 4;
    if (png_get_rowbytes(Png, Info) != RowBytes)
        png_error(Png, "its pixels do not become RGBA");
    bool Allocated = true;
    try {
        Picture.Rgba.assign(RowBytes * static_cast<std::size_t>(Picture.Height), 0);
    } catch (const std::bad_alloc&) {
        Allocated = false;
    }
    if (!Allocated) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        return TDecoded::NoMemory;
    }
    // An interlaced picture comes in passes, each filling in the rows the one before left.
    for (int Pass = 0; Pass < Passes; ++Pass)
        for (int Y = 0; Y < Picture.Height; ++Y)
            png_read_row(Png, Picture.Rgba.data() + RowBytes * static_cast<std::size_t>(Y),
                         nullptr);
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
    return TDecoded::Done;
}

} // namespace

std::optional<std::string> DecodePng(const std::string& Bytes, TRgbaPicture& Picture) {
    const auto* Data = reinterpret_cast<const unsigned char*>(Bytes.data());
    if (Bytes.size() < SignatureBytes || png_sig_cmp(Data, 0, SignatureBytes) != 0)
        return "it is not a PNG picture (it does not begin with PNG's signature)";
    TSource Source{Data, Bytes.size(), 0, false, {}};
    switch (Decode(Source, Picture)) {
    case TDecoded::Done:
        return std::nullopt;
    case TDecoded::TooLarge:
        return "it is " + std::to_string(Picture.Width) + " x " + std::to_string(Picture.Height) +
               " pixels, past the largest picture read (" + std::to_string(LargestPictureSide) +
               " pixels a side, " + std::to_string(LargestPicturePixels) + " in all)";
    case TDecoded::NoMemory:
        return "there is not enough memory for its " + std::to_string(Picture.Width) + " x " +
               std::to_string(Picture.Height) + " pixels";
    case TDecoded::Failed:
        break;
    }
    if (Source.CutShort)
        return "it is cut short: the file ends before its picture does";
    return std::string("its picture is damaged (libpng: ") + Source.Message + ")";
}

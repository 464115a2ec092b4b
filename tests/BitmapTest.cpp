#include "platform/Bitmap.h"
#include "platform/Exception.h"
#include "tests/support/FontBuilder.h"
#include "tests/support/NamedCases.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using TestCases::CaseName;
using TestCases::operator<<;

// A picture of four colours on black, the top left pixel white, the bottom right one red.
void DrawCorners(TBitmap& Picture) {
    Picture.Canvas->Pixels(0, 0) = clWhite;
    Picture.Canvas->Pixels(Picture.Width() - 1, Picture.Height() - 1) = TColor(0xff0000);
    Picture.Canvas->Brush.Color = TColor(0x123456);
    Picture.Canvas->FillRect({1, 0, 3, 1});
}

struct TScaleCase {
    const char* Name;
    int Width;
    int Height;
    int Scale;
};

// The widest case passes the encoder's buffer on each row, the tallest fills many of them.
const TScaleCase Scales[] = {
    {"OnePixelOnePixel", 5, 3, 1},  {"EachPixelASquare", 5, 3, 4},
    {"ASingleBlackPixel", 1, 1, 1}, {"RowsWiderThanABuffer", 4000, 2, 3},
    {"ManyRows", 4, 3000, 1},
};

class BitmapSave : public ::testing::TestWithParam<TScaleCase> {};

// What a PNG reader reads back is the picture, every pixel a Scale x Scale square.
TEST_P(BitmapSave, ReadsBackAsDrawnEachPixelScaled) {
    const TScaleCase& Case = GetParam();
    TTempFolder Folder;
    TBitmap Picture(Case.Width, Case.Height);
    if (Case.Width > 3)
        DrawCorners(Picture);
    Picture.SaveToFile(Folder.PathOf("out.png"), Case.Scale);
    const QImage Read(QString::fromStdString(Folder.PathOf("out.png")));
    ASSERT_EQ(Read.width(), Case.Width * Case.Scale);
    ASSERT_EQ(Read.height(), Case.Height * Case.Scale);
    for (int Y = 0; Y < Read.height(); ++Y)
        for (int X = 0; X < Read.width(); ++X) {
            const TColor Drawn = Picture.Canvas->Pixels(X / Case.Scale, Y / Case.Scale);
            ASSERT_EQ(Read.pixel(X, Y) & 0xffffff, Drawn) << X << ", " << Y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapSave, ::testing::ValuesIn(Scales), CaseName);

// The same picture makes the same file wherever it is drawn, at 96 dots an inch.
TEST(BitmapFile, SaysNinetySixDotsAnInch) {
    TTempFolder Folder;
    TBitmap Picture(3, 2);
    Picture.SaveToFile(Folder.PathOf("out.png"), 2);
    const QImage Read(QString::fromStdString(Folder.PathOf("out.png")));
    EXPECT_EQ(Read.dotsPerMeterX(), 3780);
    EXPECT_EQ(Read.dotsPerMeterY(), 3780);
}

// A picture of no pixels has no PNG form: the reason is said and nothing is written.
TEST(BitmapFile, APictureOfNoPixelsIsRefusedAndNothingWritten) {
    TTempFolder Folder;
    const TBitmap Picture(0, 4);
    try {
        Picture.SaveToFile(Folder.PathOf("empty.png"));
        FAIL() << "an empty picture was saved";
    } catch (const EFCreateError& Error) {
        EXPECT_EQ(Error.Message, "Cannot save picture \"" + Folder.PathOf("empty.png") +
                                     "\". It could not be encoded as PNG.");
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("empty.png")));
}

} // namespace

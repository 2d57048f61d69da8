#include "lab/core/PictureFiles.h"
#include "lab/core/CaptureFrameComposer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace vorlen;

namespace {

// A small picture whose every pixel differs, so a shifted or flipped copy shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 20, y * 30, (x + y) * 7));
    return image;
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

TEST(PictureFiles, BmpCarriesTheBitsAndThePixelsBothDepths)
{
    const QImage image = pattern(5, 3); // 5 × 3 bytes per row needs padding
    for (int bits : {24, 32}) {
        const QByteArray bmp = PictureFiles::encodeBmp(image, bits);
        EXPECT_EQ(PictureFiles::bmpBitsPerPixel(bmp), bits);
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(bmp, "BMP")) << bits;
        EXPECT_TRUE(samePixels(decoded, image)) << bits;
    }
}

TEST(PictureFiles, NormalisePassesTwentyFourBitsAndConvertsTheRest)
{
    const QImage image = pattern(7, 4);
    const QByteArray bmp24 = PictureFiles::encodeBmp(image, 24);
    EXPECT_EQ(PictureFiles::normalise(bmp24), bmp24) << "byte for byte";

    const QByteArray from32 = PictureFiles::normalise(PictureFiles::encodeBmp(image, 32));
    EXPECT_EQ(PictureFiles::bmpBitsPerPixel(from32), 24);
    EXPECT_EQ(from32, bmp24);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EXPECT_EQ(PictureFiles::normalise(png), bmp24) << "other formats decode to the same BMP";

    EXPECT_TRUE(PictureFiles::normalise({}).isEmpty());
    EXPECT_TRUE(PictureFiles::normalise("BM not really a bitmap").isEmpty());
}

TEST(PictureFiles, EachSaveFormatDecodesToTheSelection)
{
    const QImage image = pattern(9, 6);
    const struct {
        PictureFormat format;
        const char* name;
        bool exact;
    } formats[] = {{PictureFormat::Png, "PNG", true},
                   {PictureFormat::Bmp, "BMP", true},
                   {PictureFormat::Jpeg, "JPEG", false},
                   {PictureFormat::Gif, "GIF", true}};
    for (const auto& f : formats) {
        const QByteArray bytes = PictureFiles::encode(image, f.format);
        ASSERT_FALSE(bytes.isEmpty()) << f.name;
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format().toUpper(),
                  QByteArray(f.name == QByteArray("JPEG") ? "JPEG" : f.name));
        const QImage decoded = reader.read();
        ASSERT_EQ(decoded.size(), image.size()) << f.name;
        if (f.exact) {
            EXPECT_TRUE(samePixels(decoded, image)) << f.name << " (54 colours fit the palette)";
        }
    }
    EXPECT_TRUE(PictureFiles::encode(QImage(), PictureFormat::Png).isEmpty());
}

TEST(PictureFiles, GifOfManyColoursIsQuantisedCloseToTheOriginal)
{
    QImage many(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x)
            many.setPixel(x, y, qRgb(x * 6, y * 8, 255 - x * 3));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(PictureFiles::encode(many, PictureFormat::Gif), "GIF"));
    ASSERT_EQ(decoded.size(), many.size());
    int worst = 0;
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) {
            const QRgb a = many.pixel(x, y);
            const QRgb b = decoded.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 64) << "1200 colours in a 256-entry palette";
}

TEST(CaptureFrameComposer, SelectionShowsBrightTheRestDimAndOnlyTheDecoratedPartIsRedrawn)
{
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(qRgb(200, 100, 50));
    CaptureFrameComposer composer(screen);
    CaptureScene scene;
    EXPECT_EQ(composer.compose(scene), QRect(0, 0, 400, 300)) << "the first frame is whole";
    const QRgb dim = composer.backBuffer().pixel(10, 10);
    EXPECT_NEAR(qRed(dim), 100, 2);
    EXPECT_NEAR(qBlue(dim), 25, 2);

    scene.selection = true;
    scene.selectionDrawn = {100, 100, 200, 160};
    const QRect dirty = composer.compose(scene);
    EXPECT_TRUE(dirty.contains(QRect(98, 98, 105, 65)));
    EXPECT_FALSE(dirty.contains(10, 10));
    EXPECT_EQ(composer.backBuffer().pixel(150, 130), qRgb(200, 100, 50));
    EXPECT_EQ(composer.backBuffer().pixel(100, 130), qRgb(0, 174, 255)) << "the frame";
    EXPECT_EQ(composer.backBuffer().pixel(10, 10), dim);

    scene.selection = false;
    composer.compose(scene);
    EXPECT_EQ(composer.backBuffer().pixel(150, 130), dim) << "a removed selection is undone";

    EXPECT_EQ(composer.cut({100, 100, 110, 105}).size(), QSize(10, 5));
    EXPECT_TRUE(composer.cut({}).isNull());
}

} // namespace

#include "PictureFiles.h"
#include "GifEncoder.h"

#include <QBuffer>

#include <cstring>

namespace vorlen {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitsPerPixelOffset = 28;

void putLe(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray PictureFiles::encodeBmp(const QImage& source, int bitsPerPixel)
{
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int bytesPerPixel = bitsPerPixel / 8;
    // BMP rows are padded to four bytes.
    const int rowSize = (image.width() * bytesPerPixel + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(rowSize) * uint32_t(image.height());
    QByteArray out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + int(pixelBytes));
    out.append("BM");
    putLe(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes, 4);
    putLe(out, 0, 4);
    putLe(out, kFileHeaderSize + kInfoHeaderSize, 4);
    putLe(out, kInfoHeaderSize, 4);
    putLe(out, uint32_t(image.width()), 4);
    putLe(out, uint32_t(image.height()), 4); // positive: bottom-up
    putLe(out, 1, 2);
    putLe(out, uint32_t(bitsPerPixel), 2);
    putLe(out, 0, 4); // BI_RGB
    putLe(out, pixelBytes, 4);
    putLe(out, 2835, 4); // 72 dpi
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    QByteArray row(rowSize, '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* at = row.data();
        for (int x = 0; x < image.width(); ++x) {
            at[0] = char(qBlue(pixels[x]));
            at[1] = char(qGreen(pixels[x]));
            at[2] = char(qRed(pixels[x]));
            if (bytesPerPixel == 4)
                at[3] = char(qAlpha(pixels[x]));
            at += bytesPerPixel;
        }
        out.append(row);
    }
    return out;
}

int PictureFiles::bmpBitsPerPixel(const QByteArray& bytes)
{
    if (bytes.size() < kBitsPerPixelOffset + 2 || !bytes.startsWith("BM"))
        return 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return data[kBitsPerPixelOffset] | (data[kBitsPerPixelOffset + 1] << 8);
}

QByteArray PictureFiles::normalise(const QByteArray& bytes)
{
    if (bmpBitsPerPixel(bytes) == 24)
        return bytes;
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return {};
    return encodeBmp(image, 24);
}

QByteArray PictureFiles::fromClipboardImage(const QImage& image)
{
    return encodeBmp(image, image.hasAlphaChannel() ? 32 : 24);
}

QByteArray PictureFiles::encode(const QImage& image, PictureFormat format)
{
    if (image.isNull())
        return {};
    if (format == PictureFormat::Bmp)
        return encodeBmp(image, 24);
    if (format == PictureFormat::Gif)
        return GifEncoder::encode(image);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const char* name = format == PictureFormat::Png ? "PNG" : "JPG";
    if (!image.save(&buffer, name, format == PictureFormat::Jpeg ? 90 : -1))
        return {};
    return out;
}

} // namespace vorlen

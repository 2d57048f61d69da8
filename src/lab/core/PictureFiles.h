#pragma once
#include <QByteArray>
#include <QImage>

namespace vorlen {

// The picture formats the overlay's save dialog offers, in the order of its filter.
enum class PictureFormat { Png, Bmp, Jpeg, Gif };

// Encoding and normalising the lab's pictures. Everything is in X screen pixels.
class PictureFiles {
public:
    // An uncompressed BMP file image with 24 or 32 bits per pixel, bottom-up rows.
    static QByteArray encodeBmp(const QImage& image, int bitsPerPixel);
    // 24-bit BMPs pass unchanged; anything else decodable becomes a 24-bit BMP; empty or
    // undecodable bytes give an empty picture. Picture waits search for exactly these bytes.
    static QByteArray normalise(const QByteArray& bytes);
    // The clipboard's bitmap in its own colour depth: 32 bits when it has alpha, else 24.
    static QByteArray fromClipboardImage(const QImage& image);
    // Empty when the image is empty or the encoder fails.
    static QByteArray encode(const QImage& image, PictureFormat format);
    // The 16-bit bits-per-pixel field of a BMP, 0 when the bytes are no BMP.
    static int bmpBitsPerPixel(const QByteArray& bytes);
};

} // namespace vorlen

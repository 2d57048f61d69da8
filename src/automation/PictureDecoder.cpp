#include "PictureDecoder.h"
#include "LittleEndian.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vorlen {

namespace {

// Bigger than any screen we search; refusing earlier keeps a hostile header from
// making us allocate gigabytes.
constexpr qint64 kMaxPixels = 64ll * 1024 * 1024;

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
// The most pixels run-length data can give per byte of its own: a run of 255 in two bytes.
// Its escapes that skip pixels (end of line, delta, end of picture) give more for nothing,
// which is how 1 KB declares 25 million pixels.
constexpr int64_t kMaxRlePixelsPerByte = 128;
constexpr uint32_t kAlphaBitFields = 6;

// Qt reads a BMP whose pixel rows stop early as if the missing rows were black, which would
// make a damaged picture look fine. Uncompressed BMPs announce their length; run-length
// compressed ones are held to what their data can give, so a small file cannot make us
// allocate for a huge picture it never describes; others (and headers too short to tell) are
// left to the decoder.
Status checkBmpLength(std::string_view bytes)
{
    if (bytes.size() < kFileHeaderBytes + 4 || bytes.substr(0, 2) != "BM")
        return Status::success();
    const uint32_t headerBytes = littleEndian(bytes, kFileHeaderBytes, 4);
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = kUncompressed;
    if (headerBytes == kCoreHeaderBytes && bytes.size() >= kFileHeaderBytes + kCoreHeaderBytes) {
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else if (headerBytes >= kInfoHeaderBytes &&
               bytes.size() >= kFileHeaderBytes + kInfoHeaderBytes) {
        width = int32_t(littleEndian(bytes, 18, 4));
        height = int32_t(littleEndian(bytes, 22, 4));
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return Status::success();
    }
    const bool uncompressed =
        compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields;
    const bool runLength = compression == kRle8 || compression == kRle4;
    if ((!uncompressed && !runLength) || width <= 0 || height == 0 || bitsPerPixel == 0)
        return Status::success();
    const int64_t rows = std::abs(height);
    const int64_t pixelBytes = int64_t(bytes.size()) - int64_t(littleEndian(bytes, 10, 4));
    if (runLength) {
        // Below 2^62: width and rows are each under 2^31.
        if (pixelBytes <= 0 || width * rows / kMaxRlePixelsPerByte > pixelBytes)
            return Status::failure("the compressed picture data (" +
                                   std::to_string(std::max<int64_t>(pixelBytes, 0)) +
                                   " bytes) cannot hold the " + std::to_string(width) + "x" +
                                   std::to_string(rows) + " pixels its header says");
        return Status::success();
    }
    // Below 2^47: the width is under 2^31 and the bits per pixel under 2^16.
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // Divided, not multiplied: a hostile header's rows times row length overflows 64 bits.
    if (pixelBytes < 0 || pixelBytes / rowBytes < rows)
        return Status::failure("the picture data is shorter than its header says (" +
                               std::to_string(rows) + " rows of " + std::to_string(rowBytes) +
                               " bytes, " + std::to_string(std::max<int64_t>(pixelBytes, 0)) +
                               " there)");
    return Status::success();
}

} // namespace

Status decodePicture(std::string_view bytes, PixelImage& picture)
{
    if (bytes.empty())
        return Status::failure("the file is empty");
    Status complete = checkBmpLength(bytes);
    if (!complete)
        return complete;
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize announced = reader.size();
    if (announced.isValid() && qint64(announced.width()) * announced.height() > kMaxPixels)
        return Status::failure("the picture is too large");
    QImage image = reader.read();
    if (image.isNull())
        return Status::failure("not a picture that can be decoded (" +
                               reader.errorString().toStdString() + ")");
    if (qint64(image.width()) * image.height() > kMaxPixels)
        return Status::failure("the picture is too large");
    // Straight (not premultiplied) ARGB keeps the colours of transparent pixels intact.
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return Status::failure("the picture cannot be converted to RGB");
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t* out = picture.pixels.data() + size_t(y) * size_t(picture.width);
        for (int x = 0; x < picture.width; ++x)
            out[x] = line[x] & 0x00ffffffu;
    }
    return Status::success();
}

} // namespace vorlen

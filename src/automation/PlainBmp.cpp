/*
 * Validates a BMP header, then unpacks the rows into top-down 0x00RRGGBB pixels. The checks all
 * come before the first write to the picture, so a refusal leaves it untouched.
 */
#include "PlainBmp.h"
#include "LittleEndian.h"

#include <cstdint>
#include <cstdlib>

namespace vorlen {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kUncompressed = 0;
// A picture to look for is a piece of a screen. At this side both sides together stay within
// the full decoder's pixel limit, so nothing it refuses as too large is read here.
constexpr int64_t kMaxSide = 8192;

} // namespace

bool decodePlainBmp(std::string_view bytes, PixelImage& picture)
{
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || bytes.substr(0, 2) != "BM")
        return false;
    const uint32_t headerBytes = littleEndian(bytes, 14, 4);
    const int64_t width = int32_t(littleEndian(bytes, 18, 4));
    // The cast keeps the sign: a negative height means the rows are stored top to bottom.
    const int64_t height = int32_t(littleEndian(bytes, 22, 4));
    const uint32_t planes = littleEndian(bytes, 26, 2);
    const uint32_t bitsPerPixel = littleEndian(bytes, 28, 2);
    const uint32_t compression = littleEndian(bytes, 30, 4);
    const int64_t offset = littleEndian(bytes, 10, 4);
    if (headerBytes < kInfoHeaderBytes || planes != 1 || compression != kUncompressed ||
        (bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    const int64_t rows = std::abs(height);
    if (width <= 0 || width > kMaxSide || rows == 0 || rows > kMaxSide)
        return false;
    const int64_t bytesPerPixel = bitsPerPixel / 8;
    // Rows are padded to four bytes: 3 pixels at 24 bits fill 9 bytes and take (9 + 3) / 4 * 4 =
    // 12.
    const int64_t rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
    // The side limit keeps rowBytes * rows within 2^28, so this sum cannot overflow.
    if (offset < int64_t(kFileHeaderBytes + headerBytes) ||
        offset + rowBytes * rows > int64_t(bytes.size()))
        return false;
    picture.width = int(width);
    picture.height = int(rows);
    picture.pixels.resize(size_t(width) * size_t(rows));
    const bool topDown = height < 0;
    for (int64_t y = 0; y < rows; ++y) {
        // In a bottom-up file of 3 rows, picture row 0 is stored row 2.
        const int64_t stored = topDown ? y : rows - 1 - y;
        const auto* in =
            reinterpret_cast<const unsigned char*>(bytes.data()) + offset + stored * rowBytes;
        uint32_t* out = picture.pixels.data() + size_t(y) * size_t(width);
        // Bytes lie blue, green, red; at 32 bits the fourth is stepped over.
        for (int64_t x = 0; x < width; ++x, in += bytesPerPixel)
            out[x] = uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0];
    }
    return true;
}

} // namespace vorlen

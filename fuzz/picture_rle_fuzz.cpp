// Run-length compressed BMPs of any header and data: decoding must fail cleanly or give a
// whole picture no larger than its data can describe. The first five bytes choose the header
// (width, height, RLE8 or RLE4, bottom-up or top-down); the rest is the compressed data.
#include "FuzzCheck.h"
#include "automation/PictureDecoder.h"

#include <cstdint>
#include <string>
#include <string_view>

using vorlen::fuzz::check;

namespace {

constexpr size_t kChoiceBytes = 5;
constexpr uint32_t kDataOffset = 14 + 40 + 16 * 4;
constexpr int64_t kMaxRlePixelsPerByte = 128;

void put(std::string& file, size_t at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kChoiceBytes)
        return 0;
    // Sizes from tiny to far beyond any data, so both the decoder and the bound are reached.
    const int32_t width = 1 + int32_t(data[0] | (data[1] & 0x3F) << 8) * ((data[4] & 1) ? 1 : 7);
    const int32_t rows = 1 + int32_t(data[2] | (data[3] & 0x3F) << 8);
    const uint32_t compression = (data[4] & 2) ? 2 : 1;
    const int32_t height = (data[4] & 4) ? -rows : rows;
    const std::string_view compressed(reinterpret_cast<const char*>(data) + kChoiceBytes,
                                      size - kChoiceBytes);

    std::string file(kDataOffset, '\0');
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, kDataOffset + uint32_t(compressed.size()), 4);
    put(file, 10, kDataOffset, 4);
    put(file, 14, 40, 4);
    put(file, 18, uint32_t(width), 4);
    put(file, 22, uint32_t(height), 4);
    put(file, 26, 1, 2);
    put(file, 28, compression == 1 ? 8 : 4, 2);
    put(file, 30, compression, 4);
    put(file, 34, uint32_t(compressed.size()), 4);
    put(file, 46, 16, 4);
    for (uint32_t colour = 0; colour < 16; ++colour)
        put(file, 54 + 4 * colour, colour * 0x0F0F0F, 4);
    file.append(compressed);

    vorlen::PixelImage picture;
    if (!vorlen::decodePicture(file, picture))
        return 0;
    check(picture.width == width && picture.height == rows);
    check(picture.pixels.size() == size_t(picture.width) * size_t(picture.height));
    check(int64_t(width) * rows <= int64_t(compressed.size() + 1) * kMaxRlePixelsPerByte);
    return 0;
}

// Picture files of any content: decoding must fail cleanly or give a whole picture, and a
// decoded picture must be searchable with the same answer from every kernel set.
#include "FuzzCheck.h"
#include "automation/PictureDecoder.h"
#include "automation/PictureMatcher.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using vorlen::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vorlen;
    PixelImage picture;
    if (!decodePicture(std::string_view(reinterpret_cast<const char*>(data), size), picture))
        return 0;
    check(picture.width > 0 && picture.height > 0);
    check(picture.pixels.size() == size_t(picture.width) * size_t(picture.height));
    if (picture.width > 48 || picture.height > 48)
        return 0;
    // The picture itself, shown in the middle of a small screen, must be found there or
    // earlier (the rest of the screen may hold an equal picture, e.g. a plain one).
    constexpr int kSide = 64;
    std::vector<uint32_t> screen(kSide * kSide);
    for (size_t i = 0; i < screen.size(); ++i)
        screen[i] = picture.pixels[i % picture.pixels.size()] ^ uint32_t(i * 2654435761u);
    const int x = (kSide - picture.width) / 2;
    const int y = (kSide - picture.height) / 2;
    for (int row = 0; row < picture.height; ++row)
        for (int col = 0; col < picture.width; ++col)
            screen[size_t(y + row) * kSide + size_t(x + col)] = picture.at(col, row) | 0xff000000u;
    const ScreenFrame frame{kSide, kSide, kSide, screen.data()};
    static PictureMatcher scalar(scalarKernels(), 1);
    static PictureMatcher fastest(fastestKernels(), 2, 1);
    for (double similarity : {1.0, 0.9}) {
        const PicturePoint a = scalar.find(frame, {0, 0, kSide, kSide}, picture, {}, similarity);
        const PicturePoint b = fastest.find(frame, {0, 0, kSide, kSide}, picture, {}, similarity);
        check(a == b);
        check(a.found() && (a.y < y || (a.y == y && a.x <= x)));
    }
    return 0;
}

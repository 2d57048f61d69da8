// The matcher on arbitrary screens, pictures, rectangles, tolerances and similarities: the
// fast kernels, split across threads, must give the answer of the plain scalar search.
#include "FuzzCheck.h"
#include "automation/PictureMatcher.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using vorlen::fuzz::check;

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vorlen;
    Bytes in(data, size);
    const int width = 1 + in.next() % 48;
    const int height = 1 + in.next() % 40;
    const int pw = 1 + in.next() % 16;
    const int ph = 1 + in.next() % 16;
    const SearchRect rect{int(in.next() % 56) - 4, int(in.next() % 48) - 4, int(in.next() % 64) - 4,
                          int(in.next() % 56) - 4};
    const ColorDelta delta{uint8_t(in.next() % 4 * 8), uint8_t(in.next() % 4 * 8),
                           uint8_t(in.next() % 4 * 8)};
    const double similarity = double(in.next() % 111) / 100.0;
    // Few colours, so that near matches are common.
    const uint32_t palette[] = {0x000000, 0xffffff, 0x102030, 0x182838,
                                0x808080, 0x8a7a80, 0xff0000, 0x00ff08};
    std::vector<uint32_t> screen(size_t(width) * size_t(height));
    for (auto& pixel : screen)
        pixel = palette[in.next() % 8] | uint32_t(in.next()) << 24;
    PixelImage picture{pw, ph, std::vector<uint32_t>(size_t(pw) * size_t(ph))};
    const int fromX = in.next() % width;
    const int fromY = in.next() % height;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const uint8_t choice = in.next();
            const bool copy = choice < 200 && fromX + x < width && fromY + y < height;
            picture.pixels[size_t(y) * size_t(pw) + size_t(x)] =
                copy ? screen[size_t(fromY + y) * size_t(width) + size_t(fromX + x)] & 0xffffff
                     : palette[choice % 8];
        }
    const ScreenFrame frame{width, height, width, screen.data()};
    static PictureMatcher scalar(scalarKernels(), 1);
    static PictureMatcher fastest(fastestKernels(), 1);
    static PictureMatcher split(fastestKernels(), 2, 1);
    const PicturePoint expected = scalar.find(frame, rect, picture, delta, similarity);
    check(fastest.find(frame, rect, picture, delta, similarity) == expected);
    check(split.find(frame, rect, picture, delta, similarity) == expected);
    return 0;
}

#include "TestPictures.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace vorlen::test {

namespace {

// Pairs of near colours come early, so that small palettes and small tolerances meet them.
constexpr uint32_t kPalette[] = {0x202020, 0xf0f0f0, 0x2c2a26, 0xe6ecf0, 0x3366cc,
                                 0xcc3333, 0x33aa55, 0xffcc00, 0x808080, 0x101080};

void put16(std::string& out, uint32_t value)
{
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8 & 0xff));
}

void put32(std::string& out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

std::string bmp(const PixelImage& picture, int bits, bool topDown, bool alphaMask, uint8_t alpha)
{
    const int rowBytes = (picture.width * bits / 8 + 3) / 4 * 4;
    const uint32_t headerBytes = alphaMask ? 108 : 40;
    const uint32_t offset = 14 + headerBytes;
    std::string out = "BM";
    put32(out, offset + uint32_t(rowBytes * picture.height));
    put32(out, 0);
    put32(out, offset);
    put32(out, headerBytes);
    put32(out, uint32_t(picture.width));
    put32(out, uint32_t(topDown ? -picture.height : picture.height));
    put16(out, 1);
    put16(out, uint32_t(bits));
    put32(out, alphaMask ? 3 : 0); // BI_BITFIELDS or BI_RGB
    put32(out, uint32_t(rowBytes * picture.height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    if (alphaMask) {
        put32(out, 0x00ff0000);
        put32(out, 0x0000ff00);
        put32(out, 0x000000ff);
        put32(out, 0xff000000);
        put32(out, 0x73524742); // "sRGB"
        out.append(48, '\0');   // end points and gamma
    }
    for (int i = 0; i < picture.height; ++i) {
        const int y = topDown ? i : picture.height - 1 - i;
        std::string row;
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = picture.at(x, y);
            row.push_back(char(p & 0xff));
            row.push_back(char(p >> 8 & 0xff));
            row.push_back(char(p >> 16 & 0xff));
            if (bits == 32)
                row.push_back(char(alpha));
        }
        row.resize(size_t(rowBytes), '\0');
        out += row;
    }
    return out;
}

} // namespace

PixelImage gradientScreen(int width, int height)
{
    PixelImage screen{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            screen.pixels.push_back(0xaa000000u | uint32_t(40 + x * 150 / width) << 16 |
                                    uint32_t(30 + y * 180 / height) << 8 |
                                    uint32_t(90 + (x + y) * 100 / (width + height)));
    return screen;
}

PixelImage photoScreen(int width, int height, int noise, std::mt19937& random)
{
    PixelImage screen = gradientScreen(width, height);
    std::uniform_int_distribution<int> grain(-noise, noise);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t& pixel = screen.pixels[size_t(y) * size_t(width) + size_t(x)];
            // A soft bright blob, as a lit object in a photograph.
            const int dx = x - width / 3;
            const int dy = y - height / 2;
            const int glow = std::max(0, 60 - (dx * dx + dy * dy) / (width / 2 + 1));
            uint32_t out = pixel & 0xff000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int v = int(pixel >> shift & 0xff) + glow + grain(random);
                out |= uint32_t(std::clamp(v, 0, 255)) << shift;
            }
            pixel = out;
        }
    return screen;
}

PixelImage noiseScreen(int width, int height, std::mt19937& random)
{
    PixelImage screen{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        screen.pixels.push_back(uint32_t(random()));
    return screen;
}

PixelImage randomPicture(int width, int height, int colours, std::mt19937& random)
{
    PixelImage picture{width, height, {}};
    picture.pixels.resize(size_t(width) * size_t(height));
    std::uniform_int_distribution<int> pick(0, colours - 1);
    std::uniform_int_distribution<uint32_t> junk(0, 255);
    for (auto& pixel : picture.pixels)
        pixel = kPalette[pick(random)] | junk(random) << 24;
    return picture;
}

PixelImage cutOut(const PixelImage& from, int x, int y, int width, int height)
{
    PixelImage piece{width, height, {}};
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            piece.pixels.push_back(from.at(x + px, y + py) & 0x00ffffff);
    return piece;
}

void paste(PixelImage& screen, const PixelImage& picture, int x, int y)
{
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px)
            screen.pixels[size_t(y + py) * size_t(screen.width) + size_t(x + px)] =
                picture.at(px, py);
}

ScreenFrame frameOf(const PixelImage& screen)
{
    return ScreenFrame{screen.width, screen.height, screen.width, screen.pixels.data()};
}

std::string bmp24(const PixelImage& picture, bool topDown)
{
    return bmp(picture, 24, topDown, false, 0);
}

std::string bmp32(const PixelImage& picture, bool withAlphaMask, uint8_t alpha)
{
    return bmp(picture, 32, false, withAlphaMask, alpha);
}

std::string png(const PixelImage& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, picture.at(x, y) | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace vorlen::test

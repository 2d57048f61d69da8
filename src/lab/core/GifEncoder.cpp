#include "GifEncoder.h"

#include <gif_lib.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlen {

namespace {

constexpr int kPaletteSize = 256;

int appendBytes(GifFileType* file, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Fills an exact palette when the picture has at most 256 colours, as screen captures of
// windows usually do, so that those GIFs are lossless. False when there are more.
bool exactPalette(const QImage& image, ColorMapObject* palette, std::vector<GifByteType>& indexes)
{
    std::unordered_map<QRgb, GifByteType> seen;
    size_t at = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++at) {
            const QRgb colour = pixels[x] | 0xff000000u;
            auto found = seen.find(colour);
            if (found == seen.end()) {
                if (seen.size() == kPaletteSize)
                    return false;
                const auto index = GifByteType(seen.size());
                palette->Colors[index] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                          GifByteType(qBlue(colour))};
                found = seen.emplace(colour, index).first;
            }
            indexes[at] = found->second;
        }
    }
    return true;
}

} // namespace

QByteArray GifEncoder::encode(const QImage& source)
{
    if (source.isNull())
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const size_t count = size_t(width) * size_t(height);
    std::vector<GifByteType> indexes(count);
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
        GifMakeMapObject(kPaletteSize, nullptr), GifFreeMapObject);
    if (!palette)
        return {};
    if (!exactPalette(image, palette.get(), indexes) && !quantise(image, palette.get(), indexes))
        return {};
    return write(width, height, palette.get(), indexes);
}

bool GifEncoder::quantise(const QImage& image, ColorMapObject* palette,
                          std::vector<GifByteType>& indexes)
{
    const int width = image.width();
    const int height = image.height();
    const size_t count = indexes.size();
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            red[at] = GifByteType(qRed(pixels[x]));
            green[at] = GifByteType(qGreen(pixels[x]));
            blue[at] = GifByteType(qBlue(pixels[x]));
        }
    }
    int colours = kPaletteSize;
    return GifQuantizeBuffer(unsigned(width), unsigned(height), &colours, red.data(), green.data(),
                             blue.data(), indexes.data(), palette->Colors) != GIF_ERROR;
}

QByteArray GifEncoder::write(int width, int height, ColorMapObject* palette,
                             const std::vector<GifByteType>& indexes)
{
    QByteArray out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, appendBytes, &error);
    if (!file)
        return {};
    bool ok = EGifPutScreenDesc(file, width, height, 8, 0, palette) != GIF_ERROR &&
              EGifPutImageDesc(file, 0, 0, width, height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(file, const_cast<GifByteType*>(indexes.data()) + size_t(y) * size_t(width),
                         width) != GIF_ERROR;
    if (EGifCloseFile(file, &error) == GIF_ERROR)
        ok = false;
    return ok ? out : QByteArray();
}

} // namespace vorlen

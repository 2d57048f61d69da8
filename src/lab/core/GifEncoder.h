#pragma once
#include <QByteArray>
#include <QImage>

#include <gif_lib.h>

#include <vector>

namespace vorlen {

// One-frame GIF files through giflib, which Qt cannot write: the colours are reduced to a
// 256-entry palette, exactly when the picture has no more colours, else by giflib's own
// quantiser.
class GifEncoder {
public:
    static QByteArray encode(const QImage& image);

private:
    static bool quantise(const QImage& image, ColorMapObject* palette,
                         std::vector<GifByteType>& indexes);
    static QByteArray write(int width, int height, ColorMapObject* palette,
                            const std::vector<GifByteType>& indexes);
};

} // namespace vorlen

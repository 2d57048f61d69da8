#include "PictureDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace vorlen {

namespace {

// Bigger than any screen we search; refusing earlier keeps a hostile header from
// making us allocate gigabytes.
constexpr qint64 kMaxPixels = 64ll * 1024 * 1024;

} // namespace

Status decodePicture(std::string_view bytes, PixelImage& picture)
{
    if (bytes.empty())
        return Status::failure("the file is empty");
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

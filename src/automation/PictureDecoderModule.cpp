#include "PictureDecoder.h"

#include <cstddef>
#include <string>

// The entry of the picture decoder module (Qt Gui inside), which a program that links no Qt Gui
// loads the first time it decodes a picture (PictureDecoderOnDemand.cpp). Both sides are built
// together, so C++ types cross the boundary safely.
extern "C" __attribute__((visibility("default"))) bool
vorlen_decode_picture(const char* bytes, std::size_t size, vorlen::PixelImage* picture,
                      std::string* why)
{
    const vorlen::Status decoded = vorlen::decodePicture({bytes, size}, *picture);
    if (!decoded)
        *why = decoded.message;
    return decoded.ok;
}

#pragma once
#include "PixelImage.h"

#include <string_view>

namespace vorlen {

// Decodes the BMPs the lab saves (uncompressed, 24 or 32 bits per pixel, bottom-up or
// top-down) without Qt Gui, exactly as the full decoder does. Returns false, leaving `picture`
// alone, for anything else, including a damaged file: the full decoder reads or refuses those.
bool decodePlainBmp(std::string_view bytes, PixelImage& picture);

} // namespace vorlen

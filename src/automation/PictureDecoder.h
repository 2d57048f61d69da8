#pragma once
#include "PixelImage.h"
#include "app/Status.h"

#include <string_view>

namespace vorlen {

// Decodes a picture file held in memory (BMP of any common depth, PNG, and whatever else
// Qt Gui reads). Alpha is dropped: a picture is matched by its colours only. Fails, never
// crashes, on truncated or corrupt data.
Status decodePicture(std::string_view bytes, PixelImage& picture);

} // namespace vorlen

/*
 * Decodes the picture bytes afresh on each call and passes the image to the matcher.
 */
#include "PictureSearch.h"
#include "PictureDecoder.h"

namespace vorlen {

PictureSearch::PictureSearch(ScreenGrabber& screen) : m_screen(screen) {}

PicturePoint PictureSearch::find(int x1, int y1, int x2, int y2, std::string_view pictureBytes,
                                 double similarityPercent)
{
    PixelImage picture;
    if (!decodePicture(pictureBytes, picture))
        return {};
    PicturePoint found;
    // A failed grab leaves found at (-1, -1), the same as no match.
    m_matcher.findOnScreen(m_screen, SearchRect{x1, y1, x2, y2}, picture, ColorDelta{},
                           similarityPercent / 100.0, found);
    return found;
}

} // namespace vorlen

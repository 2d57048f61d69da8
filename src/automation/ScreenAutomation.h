#pragma once
#include "OnceLog.h"
#include "PictureCache.h"
#include "PictureMatcher.h"
#include "PicturePoint.h"
#include "app/Status.h"
#include "platform/ScreenGrabber.h"

#include <functional>
#include <string>

namespace vorlen {

// The screen-automation component that picture waits search the screen with. One object
// serves the whole process; FindPicture may be called from several threads at once.
class ScreenAutomation {
public:
    using Logger = std::function<void(const std::string&)>;

    // The logger hears about pictures that cannot be read, once per path.
    explicit ScreenAutomation(ScreenGrabber& screen, Logger logger = {});

    // The first place in scan order, inside x1..x2 × y1..y2 (right and bottom edges
    // excluded, clamped to the screen), where at least `sim` of the picture's pixels match;
    // a pixel matches when each of red, green and blue differs from the picture's by at most
    // that channel of delta_color ("RRGGBB" hex). (-1, -1) when there is none, when the file
    // cannot be read or decoded, or when the picture does not fit. Only dir 0 (top to bottom,
    // left to right) is defined; other directions search the same way.
    PicturePoint FindPicture(int x1, int y1, int x2, int y2, const std::string& pic_name,
                             const std::string& delta_color, double sim, int dir);

private:
    ScreenGrabber& m_screen;
    PictureCache m_pictures;
    PictureMatcher m_matcher;
    OnceLog m_complaints;
};

} // namespace vorlen

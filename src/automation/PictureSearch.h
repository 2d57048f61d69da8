#pragma once
#include "PictureMatcher.h"
#include "PicturePoint.h"
#include "platform/ScreenGrabber.h"

#include <string_view>

namespace vorlen {

// How often a wait for a picture (in a script or on the command line) looks at the screen
// again: often enough to feel immediate, while a search costs only a few milliseconds of CPU.
inline constexpr int kPicturePollMs = 100;

// The built-in picture search that works on a picture's file bytes rather than its path
// (the keyboard rows of the timeout run read the file afresh at every poll). Same matcher
// as ScreenAutomation, colours compared exactly. Safe for several threads at once.
class PictureSearch {
public:
    explicit PictureSearch(ScreenGrabber& screen);

    // The first place in scan order inside x1..x2 × y1..y2 (right and bottom edges excluded)
    // where at least similarityPercent % of the pixels match; (-1, -1) when there is none or
    // the bytes are not a picture.
    PicturePoint find(int x1, int y1, int x2, int y2, std::string_view pictureBytes,
                      double similarityPercent);

private:
    ScreenGrabber& m_screen;
    PictureMatcher m_matcher;
};

} // namespace vorlen

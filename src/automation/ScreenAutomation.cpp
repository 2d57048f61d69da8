/*
 * Turns one picture request into a matcher call: parse the tolerance, load the picture, then
 * search the screen. A failure at any step is reported under its own key and yields a default
 * point, just as the caller sees when nothing matches.
 */
#include "ScreenAutomation.h"

namespace vorlen {

namespace {

// Paths never hold a NUL, so these keys cannot clash with a picture's path.
const std::string kScreenKey = std::string(1, '\0') + "screen";
// The rejected text is appended, so each distinct bad tolerance has its own entry.
const std::string kDeltaKey = std::string(1, '\0') + "delta:";

} // namespace

ScreenAutomation::ScreenAutomation(ScreenGrabber& screen, Logger logger)
    : m_screen(screen), m_complaints(std::move(logger))
{
}

PicturePoint ScreenAutomation::FindPicture(int x1, int y1, int x2, int y2,
                                           const std::string& pic_name,
                                           const std::string& delta_color, double sim, int dir)
{
    (void)dir;
    const std::optional<ColorDelta> delta = ColorDelta::parse(delta_color);
    if (!delta) {
        m_complaints.report(kDeltaKey + delta_color, "picture search: colour tolerance \"" +
                                                         delta_color +
                                                         "\" is not six hex digits RRGGBB");
        return {};
    }
    Status why;
    const auto picture = m_pictures.load(pic_name, why);
    if (!picture) {
        m_complaints.report(pic_name, "picture search: " + why.message);
        return {};
    }
    // The picture loaded, so its earlier complaint is dropped and a later failure counts as new.
    m_complaints.forget(pic_name);
    PicturePoint found;
    if (!m_matcher.findOnScreen(m_screen, SearchRect{x1, y1, x2, y2}, *picture, *delta, sim,
                                found)) {
        m_complaints.report(kScreenKey, "picture search: the screen cannot be read");
        return {};
    }
    // Reached also when the picture was not found: the screen was readable, which is what this key
    // tracks.
    m_complaints.forget(kScreenKey);
    return found;
}

} // namespace vorlen

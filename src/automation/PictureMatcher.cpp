#include "PictureMatcher.h"
#include "MatchPlan.h"
#include "RunFilter.h"
#include "SearchRun.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace vorlen {

namespace {

constexpr int kMaxThreads = 8;
// With fewer allowed mismatches, comparing pixels rejects a place within a few steps and
// no first pass pays for itself.
constexpr int kMinFilterBudget = 8;

// The first of the filter's places (in scan order) that matches in full.
PicturePoint firstMatchAmong(const std::vector<int64_t>& places, const ScreenFrame& frame,
                             const MatchPlan& plan)
{
    for (const int64_t place : places) {
        const int x = int(uint32_t(place));
        const int y = int(place >> 32);
        if (matchesAt(frame.pixels + size_t(y) * size_t(frame.stride) + size_t(x), plan))
            return {x, y};
    }
    return {};
}

} // namespace

PictureMatcher::PictureMatcher(const KernelSet& kernels, int threads, long long placesPerThread)
    : m_kernels(kernels),
      m_threads(std::clamp(threads > 0 ? threads : int(std::thread::hardware_concurrency()), 1,
                           kMaxThreads)),
      m_placesPerThread(std::max(1ll, placesPerThread))
{
}

PicturePoint PictureMatcher::find(const ScreenFrame& frame, SearchRect rect,
                                  const PixelImage& picture, ColorDelta delta, double similarity)
{
    if (!fits(frame, rect, picture))
        return {};
    const PreparedPicture prepared(picture, delta, similarity, frame.stride);
    return findPrepared(frame, rect, prepared);
}

bool PictureMatcher::fits(const ScreenFrame& frame, SearchRect rect, const PixelImage& picture)
{
    rect = rect.clampedTo(frame.width, frame.height);
    return !picture.empty() && frame.pixels && picture.width <= rect.width() &&
           picture.height <= rect.height();
}

PictureMatcher::PreparedPicture::PreparedPicture(const PixelImage& picture, ColorDelta delta,
                                                 double similarity, int stride)
    : stride(stride), plan(buildMatchPlan(picture, delta, similarity, stride))
{
    if (plan.outcome == MatchPlan::Outcome::Search && plan.budget >= kMinFilterBudget) {
        filter.emplace(picture, plan);
        if (!filter->usable())
            filter.reset();
    }
}

PicturePoint PictureMatcher::findPrepared(const ScreenFrame& frame, SearchRect rect,
                                          const PreparedPicture& prepared)
{
    const MatchPlan& plan = prepared.plan;
    rect = rect.clampedTo(frame.width, frame.height);
    if (!frame.pixels || plan.width > rect.width() || plan.height > rect.height() ||
        plan.outcome == MatchPlan::Outcome::NeverMatches)
        return {};
    if (plan.outcome == MatchPlan::Outcome::MatchesAnywhere)
        return {rect.x1, rect.y1};
    const long long places =
        (long long)(rect.width() - plan.width + 1) * (rect.height() - plan.height + 1);
    const int threads = int(std::clamp<long long>(places / m_placesPerThread, 1, m_threads));
    if (prepared.filter) {
        std::vector<int64_t> candidates;
        if (prepared.filter->candidates(frame, rect, threads, candidates))
            return firstMatchAmong(candidates, frame, plan);
    }
    ScratchPool::Lease scratch = m_scratch.borrow();
    SearchRun search(m_kernels, frame, rect, plan, *scratch);
    return search.run(threads);
}

bool PictureMatcher::findOnScreen(ScreenGrabber& screen, SearchRect rect, const PixelImage& picture,
                                  ColorDelta delta, double similarity, PicturePoint& found)
{
    found = {};
    // The rows below a band's places are grabbed again by the next band. Bands at least that
    // many rows tall grab no row more than twice; taller ones would cost a fresh process more
    // new pages than the grabs they save (each new page is a fault, dear on some machines).
    const int strip = screen.stripRows() > 0 ? std::max(screen.stripRows(), picture.height - 1) : 0;
    // The search runs in grab pixels; the rectangle and the place found are desktop positions.
    const DesktopOrigin origin = screen.origin();
    const SearchRect inFrame = rect.inFrame(origin);
    const SearchRect onScreen = inFrame.clampedTo(screen.screenWidth(), screen.screenHeight());
    if (strip <= 0 || picture.empty() || onScreen.height() <= strip + picture.height - 1)
        return screen.withFrame([&](const ScreenFrame& frame) {
            found = find(frame, inFrame, picture, delta, similarity).onDesktop(origin);
        });
    // Band by band from the top, each holding `strip` rows of places plus the rows their
    // picture reaches below them, so the first band with a match holds the first match in
    // scan order. A fresh process then touches only one band's pages of grab memory.
    // The picture is worked out once for every band: they share the grab's row stride.
    std::optional<PreparedPicture> prepared;
    for (int top = onScreen.y1; top + picture.height <= onScreen.y2; top += strip) {
        const int rows = std::min(strip + picture.height - 1, onScreen.y2 - top);
        const bool grabbed = screen.withRows(top, rows, [&](const ScreenFrame& band) {
            if (!prepared || prepared->stride != band.stride)
                prepared.emplace(picture, delta, similarity, band.stride);
            const PicturePoint at =
                findPrepared(band, {onScreen.x1, 0, onScreen.x2, rows}, *prepared);
            if (at.found())
                found = PicturePoint{at.x, at.y + top}.onDesktop(origin);
        });
        if (!grabbed)
            return false;
        if (found.found())
            return true;
    }
    return true;
}

} // namespace vorlen

#include "MatchPlan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorlen {

namespace {

// Below this many allowed mismatches, comparing pixels rejects places faster than the
// bound can be computed.
constexpr int kMinBoundBudget = 8;
// The bound is summed in 16-bit lanes.
constexpr int kMaxBoundBudget = 60000;

// The smallest number of matching pixels that makes a share of at least `similarity`.
// The slack absorbs decimal fractions that binary doubles cannot hold (0.9 * 10 is not 9).
int requiredMatches(double similarity, int pixelCount)
{
    if (std::isnan(similarity))
        return pixelCount + 1;
    if (similarity <= 0.0)
        return 0;
    const double exact = similarity * double(pixelCount);
    if (exact > double(pixelCount) + 1e-6)
        return pixelCount + 1;
    return int(std::ceil(exact - 1e-9 * double(pixelCount)));
}

// A scrambled order for pixels of equally common colours, so that consecutive steps look
// at pixels far apart and large plain areas do not dominate the first steps.
uint32_t scramble(uint32_t index)
{
    index ^= index >> 16;
    index *= 0x7feb352du;
    index ^= index >> 15;
    index *= 0x846ca68bu;
    return index ^ (index >> 16);
}

std::vector<int> colourCounts(const std::vector<uint32_t>& pixels, uint32_t& mostCommon)
{
    std::vector<uint32_t> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> counts(pixels.size());
    int best = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto range = std::equal_range(sorted.begin(), sorted.end(), pixels[i]);
        counts[i] = int(range.second - range.first);
        if (counts[i] > best) {
            best = counts[i];
            mostCommon = pixels[i];
        }
    }
    return counts;
}

bool farFrom(uint32_t a, uint32_t b, uint32_t delta)
{
    // No screen pixel can be within delta of both when a channel differs by more than 2 delta.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int diff = std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff));
        if (diff > 2 * int(delta >> shift & 0xff))
            return true;
    }
    return false;
}

void planBound(const PixelImage& picture, uint32_t delta, MatchPlan& plan)
{
    plan.mustNear.assign(size_t(picture.height), 0);
    plan.nearCeiling.assign(size_t(picture.height), 0);
    long long strongest = 0;
    for (int y = 0; y < picture.height; ++y) {
        int near = 0;
        int far = 0;
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.at(x, y);
            if (pixel == plan.dominant)
                ++near;
            else if (farFrom(pixel, plan.dominant, delta))
                ++far;
        }
        plan.mustNear[size_t(y)] = uint16_t(near);
        plan.nearCeiling[size_t(y)] = uint16_t(picture.width - far);
        strongest += std::max(near, far);
    }
    // When even a span of the wrong kind everywhere cannot exceed the budget, the bound
    // would only cost time.
    plan.useBound = strongest > plan.budget;
}

// Exact search tests the first two steps for every place. On smooth screens (gradients,
// photographs) a single colour recurs all around, two neighbours together rarely do; and a
// neighbour lies in the cache line the first step has just read.
void pairWithNeighbour(std::vector<int>& order, int width)
{
    if (order.size() < 2 || width < 2)
        return;
    const int neighbour = order[0] % width + 1 < width ? order[0] + 1 : order[0] - 1;
    const auto at = std::find(order.begin() + 1, order.end(), neighbour);
    std::rotate(order.begin() + 1, at, at + 1);
}

} // namespace

MatchPlan buildMatchPlan(const PixelImage& picture, ColorDelta delta, double similarity,
                         int screenStride)
{
    MatchPlan plan;
    if (picture.empty())
        return plan;
    plan.width = picture.width;
    plan.height = picture.height;
    plan.pixelCount = picture.width * picture.height;
    plan.required = requiredMatches(similarity, plan.pixelCount);
    if (plan.required > plan.pixelCount)
        return plan;
    if (plan.required == 0) {
        plan.outcome = MatchPlan::Outcome::MatchesAnywhere;
        return plan;
    }
    plan.outcome = MatchPlan::Outcome::Search;
    plan.budget = plan.pixelCount - plan.required;
    plan.exactColors = delta.isZero();
    plan.deltaPixel = 0xff000000u | delta.packed();

    const std::vector<int> counts = colourCounts(picture.pixels, plan.dominant);
    std::vector<int> order(picture.pixels.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (counts[size_t(a)] != counts[size_t(b)])
            return counts[size_t(a)] < counts[size_t(b)];
        return scramble(uint32_t(a)) < scramble(uint32_t(b));
    });
    if (plan.budget == 0)
        pairWithNeighbour(order, picture.width);
    plan.offsets.reserve(order.size());
    plan.colors.reserve(order.size());
    plan.colorsWithTop.reserve(order.size());
    for (int index : order) {
        const int y = index / picture.width;
        const int x = index % picture.width;
        plan.offsets.push_back(int32_t(y * screenStride + x));
        plan.colors.push_back(picture.pixels[size_t(index)]);
        plan.colorsWithTop.push_back(picture.pixels[size_t(index)] | 0xff000000u);
    }
    if (plan.budget >= kMinBoundBudget && plan.budget <= kMaxBoundBudget)
        planBound(picture, delta.packed(), plan);
    return plan;
}

} // namespace vorlen

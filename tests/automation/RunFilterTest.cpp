#include "automation/RunFilter.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

using namespace vorlen;
using namespace vorlen::test;

namespace {

int64_t placeKey(int x, int y)
{
    return int64_t(y) << 32 | int64_t(x);
}

struct Search {
    PixelImage screen;
    PixelImage picture;
    SearchRect rect;
    double similarity = 0.9;
    ColorDelta delta;
};

// A damaged piece of a noise screen: the filter must leave its place and next to nothing else.
Search damagedNoise(SearchRect rect)
{
    std::mt19937 random(8);
    Search search{noiseScreen(300, 200, random), {}, rect};
    search.picture = cutOut(search.screen, 123, 77, 48, 30);
    for (size_t i = 0; i < search.picture.pixels.size(); i += 11)
        search.picture.pixels[i] = 0x010203;
    return search;
}

TEST(RunFilter, LeavesTheTruePlaceAndLittleElse)
{
    const SearchRect rects[] = {{0, 0, 300, 200}, {123, 77, 171, 107}, {100, 50, 171, 107}};
    for (const SearchRect& rect : rects)
        for (int threads : {1, 2, 3}) {
            const Search s = damagedNoise(rect);
            const MatchPlan plan = buildMatchPlan(s.picture, s.delta, s.similarity, 300);
            const RunFilter filter(s.picture, plan);
            ASSERT_TRUE(filter.usable());
            std::vector<int64_t> places;
            ASSERT_TRUE(filter.candidates(frameOf(s.screen), rect, threads, places));
            EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
            EXPECT_NE(std::find(places.begin(), places.end(), placeKey(123, 77)), places.end())
                << rect.x1 << "," << rect.y1 << " with " << threads << " threads";
            EXPECT_LE(places.size(), 4u);
        }
}

// However a matching place spends its budget of mismatches, one of the runs looked up is
// whole there: every way of damaging exactly the budget's worth of a small picture is tried,
// with exact colours and with a tolerance the place's pixels use up to its limit.
TEST(RunFilter, KeepsAPlaceWhateverPixelsItMisses)
{
    constexpr int kWidth = 6;
    constexpr int kHeight = 3;
    constexpr int kPixels = kWidth * kHeight;
    std::mt19937 random(21);
    const PixelImage original = noiseScreen(30, 20, random);
    const PixelImage picture = cutOut(original, 11, 7, kWidth, kHeight);
    for (const char* deltaText : {"000000", "060a03"}) {
        const ColorDelta delta = *ColorDelta::parse(deltaText);
        PixelImage screen = original;
        for (int y = 7; y < 7 + kHeight; ++y)
            for (int x = 11; x < 11 + kWidth; ++x) {
                uint32_t& pixel = screen.pixels[size_t(y) * 30 + size_t(x)];
                uint32_t moved = 0;
                const int limits[] = {delta.red, delta.green, delta.blue};
                for (int c = 0; c < 3; ++c) {
                    const int shift = 16 - 8 * c;
                    const int step = (x + y + c) % 2 ? limits[c] : -limits[c];
                    moved |= uint32_t(std::clamp(int(pixel >> shift & 0xff) + step, 0, 255))
                             << shift;
                }
                pixel = moved;
            }
        for (int budget : {2, 5, 8}) {
            const double similarity = double(kPixels - budget) / kPixels;
            for (uint32_t damage = 0; damage < 1u << kPixels; ++damage) {
                if (std::popcount(damage) != budget)
                    continue;
                PixelImage damaged = picture;
                for (int i = 0; i < kPixels; ++i)
                    if (damage >> i & 1)
                        damaged.pixels[size_t(i)] ^= 0x00808080;
                const MatchPlan plan = buildMatchPlan(damaged, delta, similarity, 30);
                ASSERT_EQ(plan.budget, budget);
                const RunFilter filter(damaged, plan);
                ASSERT_TRUE(filter.usable());
                std::vector<int64_t> places;
                ASSERT_TRUE(filter.candidates(frameOf(screen), {0, 0, 30, 20}, 1, places));
                ASSERT_NE(std::find(places.begin(), places.end(), placeKey(11, 7)), places.end())
                    << "delta " << deltaText << " budget " << budget << " damage " << std::hex
                    << damage;
            }
        }
    }
}

TEST(RunFilter, PlacesOutsideTheRectangleAreLeftOut)
{
    const Search s = damagedNoise({124, 0, 300, 200});
    const MatchPlan plan = buildMatchPlan(s.picture, s.delta, s.similarity, 300);
    std::vector<int64_t> places;
    ASSERT_TRUE(RunFilter(s.picture, plan).candidates(frameOf(s.screen), s.rect, 2, places));
    EXPECT_EQ(std::find(places.begin(), places.end(), placeKey(123, 77)), places.end());
}

// Where the filter cannot narrow the search it must say so, so that every place is searched.
TEST(RunFilter, StandsAsideWhereItCannotHelp)
{
    std::mt19937 random(4);
    struct Case {
        const char* name;
        PixelImage picture;
        double similarity;
        const char* delta;
    };
    const PixelImage noise = noiseScreen(40, 20, random);
    const Case cases[] = {
        {"exact search", noise, 1.0, "000000"},
        {"plain picture", PixelImage{40, 20, std::vector<uint32_t>(800, 0x336699)}, 0.9, "000000"},
        {"runs of one pixel", noise, 0.4, "000000"},
    };
    for (const Case& c : cases) {
        const MatchPlan plan =
            buildMatchPlan(c.picture, *ColorDelta::parse(c.delta), c.similarity, 300);
        EXPECT_FALSE(RunFilter(c.picture, plan).usable()) << c.name;
    }
}

// A pattern repeated all over the screen puts every run everywhere: too many places to list.
TEST(RunFilter, GivesUpOnRepeatingPatterns)
{
    PixelImage screen{300, 200, {}};
    const uint32_t stripes[] = {0x102030, 0x405060, 0x708090, 0xa0b0c0, 0xd0e0f0};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            screen.pixels.push_back(stripes[(x + y / 7) % 5]);
    const PixelImage picture = cutOut(screen, 50, 60, 48, 30);
    const MatchPlan plan = buildMatchPlan(picture, {}, 0.9, 300);
    const RunFilter filter(picture, plan);
    ASSERT_TRUE(filter.usable());
    std::vector<int64_t> places;
    EXPECT_FALSE(filter.candidates(frameOf(screen), {0, 0, 300, 200}, 2, places));
}

} // namespace

/*
 * Runs picture searches over synthetic screens, many of them on four matchers that pair the scalar
 * and the fastest kernels with one or several threads and must agree. Expected places come from
 * where a picture was cut or pasted, or from referenceFind where damage and tolerance allow other
 * matches. find searches a frame already in memory, while findOnScreen reads the screen through a
 * FakeScreenGrabber, whole or in bands. Fixed seeds bring the same screens back on the next run. A
 * result equal to a default PicturePoint means that no place matched.
 */
#include "automation/PictureMatcher.h"
#include "ReferenceMatcher.h"
#include "TestPictures.h"
#include "automation/MatchPlan.h"
#include "platform/fake/FakeScreenGrabber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>
#include <vector>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Every kernel set this processor runs, on one thread and split across threads.
std::vector<PictureMatcher*> allMatchers()
{
    // Function statics are built on the first call and then shared by the tests in this process,
    // so one matcher goes through searches of many screen and picture sizes. Anything it kept from
    // an earlier search would show up as a wrong answer in a later one.
    static PictureMatcher scalar(scalarKernels(), 1);
    static PictureMatcher scalarThreads(scalarKernels(), 3, 1);
    static PictureMatcher fastest(fastestKernels(), 1);
    static PictureMatcher fastestThreads(fastestKernels(), 2, 1);
    return {&scalar, &scalarThreads, &fastest, &fastestThreads};
}

// One search in a picture cut from the random screen. The rectangle's right and bottom edges are
// exclusive, and an expected place of {} means no match.
struct Case {
    const char* name;
    SearchRect rect;
    int pictureX; // where the picture is cut from the screen
    int pictureY;
    int width;
    int height;
    int changedPixels; // of the picture, to colours found nowhere on the screen
    const char* delta;
    double similarity;
    PicturePoint expected;
};

class MatcherCases : public ::testing::TestWithParam<Case> {};

// A 200 × 120 screen of random colours; each case cuts its picture from it, so the place
// it was cut from matches and (with this many colours) no other place does by chance.
TEST_P(MatcherCases, FindsTheExpectedPlace)
{
    const Case& c = GetParam();
    std::mt19937 random(7);
    PixelImage screen = randomPicture(200, 120, 10, random);
    PixelImage picture = cutOut(screen, c.pictureX, c.pictureY, c.width, c.height);
    // 7919 is prime and does not divide the picture sizes used here, so the changed pixels are all
    // different ones and changedPixels is the exact number of misses. With 200 pixels the step is
    // 119, giving indexes 0, 119, 38 and so on.
    for (int i = 0; i < c.changedPixels; ++i)
        picture.pixels[size_t(i * 7919) % picture.pixels.size()] = 0x123456;
    for (PictureMatcher* matcher : allMatchers())
        EXPECT_EQ(matcher->find(frameOf(screen), c.rect, picture, *ColorDelta::parse(c.delta),
                                c.similarity),
                  c.expected);
}

const SearchRect kWhole{0, 0, 200, 120};

// A picture of 20 × 10 at 0.9 needs 180 equal pixels: 20 changed ones leave exactly 180, and 21
// leave 179 and no match. For the edges, a picture 16 wide at x 50 covers columns 50 to 65, so a
// rectangle ending at 66 holds it and one ending at 65 does not. A similarity of 0 accepts the
// rectangle's first place, here (30, 20), but still needs room for the whole picture.
INSTANTIATE_TEST_SUITE_P(
    Table, MatcherCases,
    ::testing::Values(
        Case{"exact", kWhole, 50, 40, 16, 12, 0, "000000", 1.0, {50, 40}},
        Case{"tolerant", kWhole, 50, 40, 16, 12, 10, "000000", 0.9, {50, 40}},
        Case{"tolerantJustEnough", kWhole, 50, 40, 20, 10, 20, "000000", 0.9, {50, 40}},
        Case{"oneMissTooMany", kWhole, 50, 40, 20, 10, 21, "000000", 0.9, {}},
        Case{"changedPixelsNeedTolerance", kWhole, 50, 40, 20, 10, 1, "000000", 1.0, {}},
        Case{"topLeftCorner", kWhole, 0, 0, 10, 10, 0, "000000", 1.0, {0, 0}},
        Case{"topRightCorner", kWhole, 190, 0, 10, 10, 0, "000000", 1.0, {190, 0}},
        Case{"bottomLeftCorner", kWhole, 0, 110, 10, 10, 0, "000000", 1.0, {0, 110}},
        Case{"bottomRightCorner", kWhole, 190, 110, 10, 10, 0, "000000", 1.0, {190, 110}},
        Case{"bottomRightTolerant", kWhole, 170, 100, 30, 20, 50, "000000", 0.9, {170, 100}},
        Case{"insideTheRectangle", {40, 30, 80, 60}, 50, 40, 16, 12, 0, "000000", 1.0, {50, 40}},
        Case{"rightEdgeExcluded", {40, 30, 65, 60}, 50, 40, 16, 12, 0, "000000", 1.0, {}},
        Case{"bottomEdgeExcluded", {40, 30, 80, 51}, 50, 40, 16, 12, 0, "000000", 1.0, {}},
        Case{"touchingBothExcludedEdges",
             {40, 30, 66, 52},
             50,
             40,
             16,
             12,
             0,
             "000000",
             1.0,
             {50, 40}},
        Case{"outsideTheRectangle", {60, 0, 200, 120}, 50, 40, 16, 12, 0, "000000", 1.0, {}},
        Case{"rectangleClampedToTheScreen",
             {-50, -50, 999, 999},
             190,
             110,
             10,
             10,
             0,
             "000000",
             1.0,
             {190, 110}},
        Case{"asBigAsTheRectangle", {50, 40, 66, 52}, 50, 40, 16, 12, 0, "000000", 1.0, {50, 40}},
        Case{"biggerThanTheRectangle", {50, 40, 65, 52}, 50, 40, 16, 12, 0, "000000", 0.0, {}},
        Case{"asBigAsTheScreen", kWhole, 0, 0, 200, 120, 0, "000000", 1.0, {0, 0}},
        Case{"zeroSimilarityMatchesAtOnce",
             {30, 20, 200, 120},
             50,
             40,
             16,
             12,
             0,
             "000000",
             0.0,
             {30, 20}},
        Case{"aboveOneNeverMatches", kWhole, 50, 40, 16, 12, 0, "000000", 1.01, {}},
        Case{"notANumberNeverMatches", kWhole, 50, 40, 16, 12, 0, "000000", std::nan(""), {}},
        Case{"emptyRectangle", {80, 80, 20, 20}, 50, 40, 16, 12, 0, "000000", 0.0, {}},
        Case{"onePixel", kWhole, 0, 0, 1, 1, 0, "000000", 1.0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pixel matches when the difference in each channel is within that channel's own limit, whatever
// the sign. Room left over in one channel must not make up for another: "050200" fails because
// green is off by 3, even though red and blue fit.
TEST(PictureMatcher, DeltaLimitsEachChannelSeparately)
{
    PixelImage screen{30, 20, std::vector<uint32_t>(600, 0x000000)};
    PixelImage picture{3, 3, std::vector<uint32_t>(9, 0x80a0c0)};
    // On the screen every channel is off by a different amount: red +5, green -3, blue 0.
    PixelImage shifted{3, 3, std::vector<uint32_t>(9, 0xff859dc0)};
    paste(screen, shifted, 12, 7);
    // "FFFFFF" accepts any colour, so the first place wins instead of the pasted one. "ff0300"
    // frees red alone: on the black background green is still 160 off, so only (12, 7) matches.
    struct {
        const char* delta;
        PicturePoint expected;
    } const deltas[] = {{"050300", {12, 7}}, {"FFFFFF", {0, 0}}, {"ff0300", {12, 7}},
                        {"050200", {}},      {"040300", {}},     {"000000", {}},
                        {"05030a", {12, 7}}};
    for (const auto& d : deltas)
        for (PictureMatcher* matcher : allMatchers())
            EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 30, 20}, picture,
                                    *ColorDelta::parse(d.delta), 1.0),
                      d.expected)
                << d.delta;
}

// The bound counts on which picture pixels can match a screen pixel near the dominant
// colour; with a tolerance, a pixel up to twice the tolerance away from it still can.
TEST(PictureMatcher, ToleranceReachesPastTheDominantColour)
{
    PixelImage screen{60, 40, std::vector<uint32_t>(60 * 40, 0x646464)};
    PixelImage picture{20, 10, std::vector<uint32_t>(200, 0x646464)};
    // This is the version that goes on the screen; the search uses the other one, so the two
    // differ in the 60 pixels changed below.
    PixelImage under = picture;
    for (int i = 0; i < 60; ++i) {
        // 37 and 200 share no factor, so the 60 indexes are all different and 30 % of the picture
        // leaves the dominant grey. The screen's 107 lies between the picture's 115 and the grey
        // 100: 8 from one and 7 from the other.
        picture.pixels[size_t(i * 37 % 200)] = 0x737373; // 15 from the dominant grey
        under.pixels[size_t(i * 37 % 200)] = 0x6b6b6b;   // within 10 of both
    }
    paste(screen, under, 31, 17);
    // Confirms the setup with the plain reference first, so that a failure below points to the
    // matchers and not to the test picture.
    ASSERT_EQ(referenceFind(screen, 0, 0, 60, 40, picture, 10, 10, 10, 0.95),
              (PicturePoint{31, 17}));
    for (PictureMatcher* matcher : allMatchers()) {
        EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 60, 40}, picture,
                                *ColorDelta::parse("0a0a0a"), 0.95),
                  (PicturePoint{31, 17}));
        // With a tolerance of 7 the 60 pixels, 8 apart, no longer match. 140 of 200 is 70 %, well
        // short of the 95 % asked for.
        EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 60, 40}, picture,
                                *ColorDelta::parse("070707"), 0.95),
                  (PicturePoint{}));
    }
}

TEST(PictureMatcher, FirstPlaceInScanOrderWins)
{
    std::mt19937 random(11);
    PixelImage screen = randomPicture(300, 200, 10, random);
    const PixelImage picture = randomPicture(12, 9, 10, random);
    // Upper right beats lower left; of two on one row the left one wins; each search is
    // repeated with the earlier copies spoiled so every copy gets its turn.
    const PicturePoint places[] = {{250, 20}, {40, 21}, {100, 150}, {180, 150}, {288, 191}};
    // The copies do not overlap, so spoiling one later leaves the others whole. The last one ends
    // exactly at the screen's corner: 288 + 12 = 300 and 191 + 9 = 200.
    for (auto place : places)
        paste(screen, picture, place.x, place.y);
    const PicturePoint order[] = {{250, 20}, {40, 21}, {100, 150}, {180, 150}, {288, 191}};
    // The list must stay in scan order, row by row and left to right within a row, because each
    // turn expects the first copy not yet spoiled.
    for (const PicturePoint& expected : order) {
        for (PictureMatcher* matcher : allMatchers())
            EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 300, 200}, picture, {}, 0.95),
                      expected);
        // One pixel here and eleven in the row below make 12 misses out of 108. That leaves 88.9
        // %, under the 95 % threshold, so the search has to move on to the next copy.
        screen.pixels[size_t(expected.y) * 300 + size_t(expected.x)] ^= 0x00ffffff;
        for (int i = 1; i < 12; ++i)
            screen.pixels[size_t(expected.y + 4) * 300 + size_t(expected.x + i)] ^= 0x00ffffff;
    }
}

TEST(PictureMatcher, TopByteOfScreenPixelsIsIgnored)
{
    std::mt19937 random(3);
    PixelImage screen = randomPicture(64, 48, 10, random);
    // Cut before the screen's top bytes are set, so the picture does not take them over.
    const PixelImage picture = cutOut(screen, 30, 20, 8, 8);
    for (auto& pixel : screen.pixels)
        pixel |= 0xff000000u;
    for (PictureMatcher* matcher : allMatchers()) {
        EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 64, 48}, picture, {}, 1.0),
                  (PicturePoint{30, 20}));
        // Repeated with a tolerance, because a top byte taken for a channel could spoil a
        // difference test as well as an exact comparison.
        EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, 64, 48}, picture,
                                *ColorDelta::parse("101010"), 1.0),
                  (PicturePoint{30, 20}));
    }
}

// Random screens of few colours, pictures cut from them and damaged, random tolerances:
// every kernel set and thread count must agree with the reference on every one.
TEST(PictureMatcher, AgreesWithTheReferenceOnRandomScreens)
{
    std::mt19937 random(2024);
    // Seven similarities and six deltas are picked by the round number. As 7 and 6 share no
    // factor, the pairs repeat only after 42 rounds, so 150 rounds try each pair at least three
    // times.
    const double similarities[] = {1.0, 0.99, 0.95, 0.9, 0.8, 0.6, 0.3};
    const char* deltas[] = {"000000", "000000", "101010", "400000", "00ff00", "080402"};
    for (int round = 0; round < 150; ++round) {
        const int width = std::uniform_int_distribution<int>(1, 90)(random);
        const int height = std::uniform_int_distribution<int>(1, 60)(random);
        const int colours = std::uniform_int_distribution<int>(2, 6)(random);
        PixelImage screen = randomPicture(width, height, colours, random);
        // Limited by the screen as well as by 24, so the picture always fits and the ranges for
        // its position below are never empty.
        const int pw = std::uniform_int_distribution<int>(1, std::min(width, 24))(random);
        const int ph = std::uniform_int_distribution<int>(1, std::min(height, 18))(random);
        const int px = std::uniform_int_distribution<int>(0, width - pw)(random);
        const int py = std::uniform_int_distribution<int>(0, height - ph)(random);
        PixelImage picture = cutOut(screen, px, py, pw, ph);
        // Up to a quarter of the pixels are hit. The same one may be drawn twice, so this is an
        // upper limit on the damage and the expected place has to come from the reference.
        const int damaged = std::uniform_int_distribution<int>(0, pw * ph / 4)(random);
        for (int i = 0; i < damaged; ++i)
            picture.pixels[std::uniform_int_distribution<size_t>(0, picture.pixels.size() - 1)(
                random)] = randomPicture(1, 1, 10, random).pixels[0] & 0x00ffffff;
        const double similarity = similarities[round % 7];
        const char* deltaText = deltas[round % 6];
        const ColorDelta delta = *ColorDelta::parse(deltaText);
        SearchRect rect{0, 0, width, height};
        // A tight rectangle around the cut leaves at most 8 × 4 places to try. Near the screen's
        // border it reaches outside, with px 0 giving a left edge of -3, so clipping is tested
        // too.
        if (round % 5 == 0)
            rect = {px - 3, py - 2, px + pw + 4, py + ph + 1};
        const PicturePoint expected =
            referenceFind(screen, rect.x1, rect.y1, rect.x2, rect.y2, picture, delta.red,
                          delta.green, delta.blue, similarity);
        // ASSERT ends the test at the first disagreement, and the message gives the round and
        // sizes needed to find that case again.
        for (PictureMatcher* matcher : allMatchers())
            ASSERT_EQ(matcher->find(frameOf(screen), rect, picture, delta, similarity), expected)
                << "round " << round << " screen " << width << "x" << height << " picture " << pw
                << "x" << ph << " sim " << similarity << " delta " << deltaText;
    }
}

// Larger screens with big plain areas, where the bound does the work and both threads run.
TEST(PictureMatcher, AgreesWithTheReferenceOnPlainScreens)
{
    std::mt19937 random(99);
    for (int round = 0; round < 4; ++round) {
        PixelImage screen{200, 120, std::vector<uint32_t>(200 * 120, 0xf0f0f0)};
        // Ten bands of three rows, the last on rows 117 to 119, so each fits the 120 rows. Between
        // them, and in the 10 columns at either side, the screen stays plain.
        for (int band = 0; band < 118; band += 13)
            paste(screen, randomPicture(180, 3, 3, random), 10, band);
        const int px = std::uniform_int_distribution<int>(0, 200 - 24)(random);
        const int py = std::uniform_int_distribution<int>(0, 120 - 16)(random);
        PixelImage picture = cutOut(screen, px, py, 24, 16);
        // The damage grows from 0 to 36 of 384 pixels, all different because 37 and 384 share no
        // factor. Even the worst round keeps 348 pixels, or 90.6 %, so the piece still matches at
        // 0.9.
        for (int i = 0; i < round * 12; ++i)
            picture.pixels[size_t(i * 37) % picture.pixels.size()] = 0x0000ff;
        for (double similarity : {1.0, 0.9, 0.8}) {
            for (const char* deltaText : {"000000", "202020"}) {
                const ColorDelta delta = *ColorDelta::parse(deltaText);
                const PicturePoint expected =
                    referenceFind(screen, 0, 0, 200, 120, picture, delta.red, delta.green,
                                  delta.blue, similarity);
                for (PictureMatcher* matcher : allMatchers())
                    ASSERT_EQ(matcher->find(frameOf(screen), {0, 0, 200, 120}, picture, delta,
                                            similarity),
                              expected)
                        << "round " << round << " sim " << similarity << " delta " << deltaText;
            }
        }
    }
}

// Screens without plain colour, where the bound on plain colours cannot help and the run
// lookup does the work: every matcher must agree with the reference at the similarities
// and tolerances scripts use, for a damaged piece of the screen and for a picture that is
// nowhere (on smooth screens, places beside the true one match at lower similarities and
// the first in scan order must win).
enum class Content { Gradient, Photo, Noise };

// One combination of screen type, similarity and tolerance; the screen and both pictures are built
// from it inside the test.
struct ContentCase {
    Content content;
    double similarity;
    const char* delta;
};

class ContentCases : public ::testing::TestWithParam<ContentCase> {};

// The gradient draws nothing from the generator, while the other two screens advance it. What a
// test draws afterwards therefore depends on the content as well as on the seed.
PixelImage contentScreen(Content content, std::mt19937& random)
{
    constexpr int kWidth = 160;
    constexpr int kHeight = 100;
    switch (content) {
    case Content::Gradient:
        return gradientScreen(kWidth, kHeight);
    case Content::Photo:
        return photoScreen(kWidth, kHeight, 3, random);
    default:
        return noiseScreen(kWidth, kHeight, random);
    }
}

TEST_P(ContentCases, AgreeWithTheReference)
{
    const ContentCase& c = GetParam();
    // The seed leaves out the delta, so the three tolerances of one content and similarity search
    // the same screen for the same pictures.
    std::mt19937 random(int(c.content) * 100 + int(c.similarity * 100));
    const PixelImage screen = contentScreen(c.content, random);
    const ColorDelta delta = *ColorDelta::parse(c.delta);
    PixelImage damaged = cutOut(screen, 97, 61, 40, 24);
    // 5 % of the pixels: found at 90 % and below, not at 99 % without a tolerance.
    for (size_t i = 0; i < damaged.pixels.size(); i += 20)
        damaged.pixels[i] = 0x010203;
    const PixelImage nowhere = noiseScreen(40, 24, random);
    // The cast gives both list entries the type const PixelImage*. Without it they would differ in
    // constness and the list's element type could not be deduced.
    for (const PixelImage* picture : {static_cast<const PixelImage*>(&damaged), &nowhere}) {
        const PicturePoint expected =
            referenceFind(screen, 0, 0, screen.width, screen.height, *picture, delta.red,
                          delta.green, delta.blue, c.similarity);
        for (PictureMatcher* matcher : allMatchers())
            EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, screen.width, screen.height}, *picture,
                                    delta, c.similarity),
                      expected)
                << (picture == &damaged ? "damaged piece" : "picture from nowhere");
    }
}

// Builds the full cross product, 3 contents × 4 similarities × 3 deltas = 36 cases.
std::vector<ContentCase> contentCases()
{
    std::vector<ContentCase> cases;
    for (Content content : {Content::Gradient, Content::Photo, Content::Noise})
        for (double similarity : {1.0, 0.99, 0.9, 0.8})
            for (const char* delta : {"000000", "030303", "080204"})
                cases.push_back({content, similarity, delta});
    return cases;
}

// GoogleTest wants unique names of letters, digits and underscores, so the similarity is written
// as a whole percentage, as in gradient_sim99_delta030303. Rounding keeps a product just under a
// whole number from losing one.
std::string contentCaseName(const ::testing::TestParamInfo<ContentCase>& info)
{
    // Indexed by the enum's value, so the order must follow that of Content.
    const char* const names[] = {"gradient", "photo", "noise"};
    return std::string(names[int(info.param.content)]) + "_sim" +
           std::to_string(int(std::lround(info.param.similarity * 100))) + "_delta" +
           info.param.delta;
}

INSTANTIATE_TEST_SUITE_P(Table, ContentCases, ::testing::ValuesIn(contentCases()), contentCaseName);

// A screen wider and taller than one piece of the bounded search: copies in different
// column strips and row chunks must still be found in scan order.
TEST(PictureMatcher, BoundedSearchKeepsScanOrderAcrossStripsAndChunks)
{
    constexpr int kWidth = 700;
    constexpr int kHeight = 420;
    constexpr uint32_t kPaper = 0xf0f0f0;
    std::mt19937 random(17);
    PixelImage screen{kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, kPaper)};
    for (int band = 5; band < kHeight - 3; band += 37)
        paste(screen, randomPicture(kWidth - 20, 3, 4, random), 10, band);
    // Mostly paper with two coloured strips of 20 × 3, which make up 120 of its 384 pixels. Plain
    // paper alone thus matches only 264 of them, 68.75 %, and cannot pass at 0.9.
    PixelImage picture{24, 16, std::vector<uint32_t>(24 * 16, kPaper)};
    paste(picture, randomPicture(20, 3, 10, random), 2, 3);
    paste(picture, randomPicture(20, 3, 10, random), 2, 10);
    // The test is about the bounded search. If the plan chose another way for this picture, the
    // checks below could pass without ever running it.
    ASSERT_TRUE(buildMatchPlan(picture, {}, 0.9, kWidth).useBound);
    PixelImage damaged = picture;
    // The largest index is 29 × 13 = 377, inside the 384 pixels, so no wrap-around is needed and
    // 30 different pixels change. The copies on the screen then keep up to 354 equal pixels, 92.2
    // %, which is enough for 0.9 but not an exact match.
    for (int i = 0; i < 30; ++i)
        damaged.pixels[size_t(i * 13)] = 0x0000ff;
    // Listed in scan order, with two copies sharing row 200. The last one touches the corner: 676
    // + 24 = 700 and 404 + 16 = 420.
    const PicturePoint places[] = {{600, 150}, {100, 200}, {270, 200}, {5, 260}, {676, 404}};
    for (auto place : places)
        paste(screen, damaged, place.x, place.y);
    for (const PicturePoint& expected : places) {
        for (PictureMatcher* matcher : allMatchers())
            EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, kWidth, kHeight}, picture, {}, 0.9),
                      expected);
        // Papers over the copy just found, so the next in the list becomes the first match. It
        // must wait until all matchers have searched, or the later ones would look for a copy
        // already gone.
        paste(screen, PixelImage{24, 16, std::vector<uint32_t>(24 * 16, kPaper)}, expected.x,
              expected.y);
    }
    // With every copy papered over, neither the remaining bands nor the plain areas may pass for
    // the picture.
    for (PictureMatcher* matcher : allMatchers())
        EXPECT_EQ(matcher->find(frameOf(screen), {0, 0, kWidth, kHeight}, picture, {}, 0.9),
                  PicturePoint{});
}

// One search made twice, on the whole frame and through bands, with a single expected answer for
// both. An expected place of {-1, -1} means no match.
struct BandCase {
    const char* name;
    SearchRect rect;
    int pictureX; // where the picture is cut from the screen
    int pictureY;
    int width;
    int height;
    PicturePoint copyAt; // a second copy pasted there, unless x is -1
    double similarity;
    PicturePoint expected;
};

class BandCases : public ::testing::TestWithParam<BandCase> {};

// A search through bands of 10 rows (each grabbed with the picture's height less one rows
// below it) must give what a search of the whole screen gives, wherever the picture lies
// against the bands' edges.
TEST_P(BandCases, GiveTheAnswerOfTheWholeScreen)
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 60;
    const BandCase& c = GetParam();
    std::mt19937 random(11);
    PixelImage screen = randomPicture(kWidth, kHeight, 10, random);
    // Cut before the second copy is pasted and before the damage, so both places on the screen
    // hold the undamaged pixels.
    PixelImage picture = cutOut(screen, c.pictureX, c.pictureY, c.width, c.height);
    if (c.copyAt.x >= 0)
        paste(screen, picture, c.copyAt.x, c.copyAt.y);
    // For the 12 × 9 picture this changes 9 of 108 pixels and leaves 91.7 %, just over the 0.9
    // that the case asks for.
    if (c.similarity < 1.0) // damaged a little, so the bounded scan and the filter take part
        for (size_t i = 0; i < picture.pixels.size(); i += 12)
            picture.pixels[i] = 0x123456;
    FakeScreenGrabber grabber(kWidth, kHeight);
    grabber.setPixels(screen.pixels);
    grabber.setStripRows(10);
    for (PictureMatcher* matcher : allMatchers()) {
        EXPECT_EQ(matcher->find(frameOf(screen), c.rect, picture, {}, c.similarity), c.expected);
        // Starts at a place no case expects, so a search that finds nothing must still write its
        // result instead of leaving the old value.
        PicturePoint found{7, 7};
        // The return value is separate from finding the picture: it must be true even for the case
        // whose region cuts the picture off.
        EXPECT_TRUE(matcher->findOnScreen(grabber, c.rect, picture, {}, c.similarity, found));
        EXPECT_EQ(found, c.expected);
    }
}

const SearchRect kBandScreen{0, 0, 120, 60};

// Five rows starting at row 8 cover rows 8 to 12, so the first band can only find them by reading
// past its own ten rows. For rival copies, (90, 18) beats (5, 20) because its band comes first,
// while (5, 21) beats (90, 26) inside one band because its row comes first. A region ending at 34
// just holds rows 29 to 33; ending at 33, it cuts off the last.
INSTANTIATE_TEST_SUITE_P(
    Table, BandCases,
    ::testing::Values(
        BandCase{"InTheFirstBand", kBandScreen, 30, 2, 6, 5, {-1, -1}, 1.0, {30, 2}},
        BandCase{"StraddlingTwoBands", kBandScreen, 50, 8, 6, 5, {-1, -1}, 1.0, {50, 8}},
        BandCase{"OnABandsFirstRow", kBandScreen, 3, 10, 6, 5, {-1, -1}, 1.0, {3, 10}},
        BandCase{"OnABandsLastRow", kBandScreen, 70, 19, 6, 5, {-1, -1}, 1.0, {70, 19}},
        BandCase{"AtTheLastPlaceOfTheScreen", kBandScreen, 114, 55, 6, 5, {-1, -1}, 1.0, {114, 55}},
        BandCase{"TallerThanABand", kBandScreen, 20, 27, 5, 23, {-1, -1}, 1.0, {20, 27}},
        BandCase{"TallerThanABandAtTheBottom", kBandScreen, 40, 35, 4, 25, {-1, -1}, 1.0, {40, 35}},
        BandCase{"DamagedAcrossABandEdge", kBandScreen, 60, 17, 12, 9, {-1, -1}, 0.9, {60, 17}},
        BandCase{"CopyInALowerBandDoesNotWin", kBandScreen, 90, 23, 6, 5, {10, 41}, 1.0, {90, 23}},
        BandCase{"CopyToTheLeftInTheNextRowsBandLoses",
                 kBandScreen,
                 90,
                 18,
                 6,
                 5,
                 {5, 20},
                 1.0,
                 {90, 18}},
        BandCase{"CopyOnAnEarlierRowOfTheSameBandWins",
                 kBandScreen,
                 90,
                 26,
                 6,
                 5,
                 {5, 21},
                 1.0,
                 {5, 21}},
        BandCase{
            "RegionStartingInsideABand", {33, 7, 100, 47}, 44, 7, 6, 5, {-1, -1}, 1.0, {44, 7}},
        BandCase{"RegionEndingJustBelowThePicture",
                 {0, 13, 120, 34},
                 10,
                 29,
                 6,
                 5,
                 {-1, -1},
                 1.0,
                 {10, 29}},
        BandCase{
            "RegionCuttingThePictureOff", {0, 13, 120, 33}, 10, 29, 6, 5, {-1, -1}, 1.0, {-1, -1}},
        BandCase{"RegionPartlyOffTheScreen",
                 {-20, 40, 200, 90},
                 100,
                 52,
                 6,
                 5,
                 {-1, -1},
                 1.0,
                 {100, 52}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// The area may have negative positions, and so may the expected place, so {-1, -1} as "not found"
// is also the shape of a real desktop position here.
struct DesktopCase {
    const char* name;
    SearchRect area; // in desktop positions
    PicturePoint expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const DesktopCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeftMonitorCases : public ::testing::TestWithParam<DesktopCase> {};

// A desktop of two 1280 × 1024 monitors, the primary on the right: the grab starts at the
// left monitor's corner, (-1280, 0). Areas and places found are desktop positions, whether the
// search grabs the whole screen or bands of it.
TEST_P(LeftMonitorCases, AreasAndPlacesAreDesktopPositions)
{
    constexpr DesktopOrigin kOrigin{-1280, 0};
    const DesktopCase& c = GetParam();
    std::mt19937 random(17);
    const PixelImage picture = randomPicture(24, 18, 10, random);
    PixelImage screen{2560, 1024, std::vector<uint32_t>(size_t(2560) * 1024, 0xff000000u)};
    // frameX turns a desktop position into a column of the grab: -980 lies 300 columns right of
    // the origin at -1280, and 500 lies at column 1780.
    paste(screen, picture, kOrigin.frameX(-980), kOrigin.frameY(200)); // on the left monitor
    paste(screen, picture, kOrigin.frameX(500), kOrigin.frameY(700));  // on the primary
    FakeScreenGrabber grabber(2560, 1024);
    grabber.setOrigin(kOrigin);
    grabber.setPixels(screen.pixels);
    // A strip of 0 stands for grabbing the whole screen at once and 64 for bands. The origin must
    // be added back to the found place in both ways of searching.
    for (const int strip : {0, 64}) {
        grabber.setStripRows(strip);
        PicturePoint found{7, 7};
        EXPECT_TRUE(PictureMatcher().findOnScreen(grabber, c.area, picture, {}, 1.0, found));
        EXPECT_EQ(found, c.expected) << "strip " << strip;
    }
}

// The left copy covers columns -980 to -957, so an area whose exclusive right edge is -957 misses
// its last column. An area ending at -1280 stops right where the desktop begins and holds none of
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, LeftMonitorCases,
    ::testing::Values(DesktopCase{"WholeDesktopFindsTheLeftMonitorFirst",
                                  SearchRect::desktop({-1280, 0}, 2560, 1024),
                                  {-980, 200}},
                      DesktopCase{"AreaOnTheLeftMonitor", {-1000, 150, -900, 260}, {-980, 200}},
                      DesktopCase{"AreaOnThePrimaryOnly", {0, 0, 1280, 1024}, {500, 700}},
                      DesktopCase{"AreaCuttingThePictureOff", {-1000, 150, -957, 260}, {-1, -1}},
                      DesktopCase{
                          "AreaReachingPastTheDesktopIsCut", {-5000, -300, -900, 400}, {-980, 200}},
                      DesktopCase{"AreaOffTheDesktop", {-3000, 0, -1280, 1024}, {-1, -1}}),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.name); });

// Rows 55 to 64 of a 60-row screen cannot be delivered, so withRows must return false. The search
// over the same grabber still returns true, with the default place as its result.
TEST(PictureMatcher, BandedSearchReportsAScreenThatCannotBeRead)
{
    FakeScreenGrabber grabber(120, 60);
    grabber.setStripRows(10);
    std::mt19937 random(3);
    const PixelImage picture = randomPicture(4, 4, 5, random);
    PicturePoint found;
    PictureMatcher matcher;
    // Rows past the screen's end cannot be read: a screen that shrank between two bands.
    EXPECT_FALSE(grabber.withRows(55, 10, [](const ScreenFrame&) {}));
    EXPECT_TRUE(matcher.findOnScreen(grabber, {0, 0, 120, 60}, picture, {}, 1.0, found));
    EXPECT_EQ(found, PicturePoint{});
}

// Six threads share one matcher, which itself splits work over two threads. Each looks for a
// different picture, so answers mixed up between searches would show as another thread's place.
TEST(PictureMatcher, ConcurrentSearchesGiveTheirOwnAnswers)
{
    std::mt19937 random(5);
    PixelImage screen = randomPicture(400, 300, 8, random);
    PictureMatcher matcher(fastestKernels(), 2, 1);
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes to its own element without a lock and the
    // vector never moves.
    std::vector<PicturePoint> results(6);
    // The index is captured by value, because the loop goes on changing it while the threads run.
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            const PixelImage picture = cutOut(screen, 30 * t + 7, 40 * t + 3, 20, 15);
            // Five searches per thread make overlaps more likely; only the last answer is kept and
            // checked.
            for (int i = 0; i < 5; ++i)
                results[size_t(t)] =
                    matcher.find(frameOf(screen), {0, 0, 400, 300}, picture, {}, 0.9);
        });
    // Joining comes before the results are read, and before the screen and matcher the threads
    // refer to go out of scope.
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(results[size_t(t)], (PicturePoint{30 * t + 7, 40 * t + 3}));
}

} // namespace

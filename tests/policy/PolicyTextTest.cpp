#include "policy/PicturePolicy.h"
#include "policy/SyncPolicy.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vorlen;

namespace {

struct PictureCase {
    const char* name;
    std::string policy;
    std::string scriptPath;
    std::string picturePath;
    long long mode;
    long long timeout;
    std::string kind;
    long long tolerance;
    std::string pictureSearchKind;
};

// Test names show the case, not its bytes.
void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PicturePolicyText : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PicturePolicyText, ReadsEachFieldByItsMarkers)
{
    const PictureCase& c = GetParam();
    const PicturePolicy fields = PicturePolicy::read(c.policy);
    EXPECT_EQ(fields.scriptPath, c.scriptPath);
    EXPECT_EQ(fields.picturePath, c.picturePath);
    EXPECT_EQ(fields.mode, c.mode);
    EXPECT_EQ(fields.timeout, c.timeout);
    EXPECT_EQ(fields.kind, c.kind);
    EXPECT_EQ(fields.tolerance, c.tolerance);
    EXPECT_DOUBLE_EQ(fields.similarity(), static_cast<double>(c.tolerance) / 100.0);

    const PicturePolicy searched = PicturePolicy::readForPictureSearch(c.policy);
    EXPECT_EQ(searched.kind, c.pictureSearchKind);
    EXPECT_EQ(searched.picturePath, c.picturePath);
    EXPECT_EQ(searched.tolerance, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, PicturePolicyText,
    ::testing::Values(
        PictureCase{"LabExampleWithTimeout",
                    R"(link2="C:\t.qscr"link="C:\p.bmp"waiting2(5000)L-error90)", R"(C:\t.qscr)",
                    R"(C:\p.bmp)", 2, 5000, "L", 90, "L"},
        PictureCase{"LabExampleWithoutTimeout", R"(link2=""link="C:\p.bmp"waiting1()D-error90)", "",
                    R"(C:\p.bmp)", 1, 0, "D", 90, "D"},
        PictureCase{"EmptyPieces", R"(link2=""link=""waiting()-error)", "", "", 0, 0, "", 0, ""},
        PictureCase{"EmptyText", "", "", "", 0, 0, "", 0, ""},
        // "a tolerance typed 0.9 reads 0": the integer the text begins with.
        PictureCase{"FractionTolerance", R"(link2=""link="/p.bmp"waiting1()L-error0.9)", "",
                    "/p.bmp", 1, 0, "L", 0, "L"},
        // The picture path ends at `"w`, so a lone double quote stays in it.
        PictureCase{"PathHoldingADoubleQuote",
                    R"(link2="/s"x.qscr"link="/a"b.bmp"waiting2(300)D-error75)", R"(/s"x.qscr)",
                    R"(/a"b.bmp)", 2, 300, "D", 75, "D"},
        // Paths travel as code-page-936 bytes inside and come back as the same UTF-8.
        PictureCase{"ChinesePaths",
                    "link2=\"/脚本/超时.qscr\"link=\"/图片/按钮.bmp\"waiting2(100)L-error90",
                    "/脚本/超时.qscr", "/图片/按钮.bmp", 2, 100, "L", 90, "L"},
        // The FindPicture waits take the kind after the last ")", the PictureSearch wait
        // after the first one: a ")" in the path makes them differ.
        PictureCase{"ParenthesisInThePath", R"(link2=""link="/a)b-c.bmp"waiting1()L-error90)", "",
                    "/a)b-c.bmp", 1, 0, "L", 90, "b"},
        PictureCase{"BlanksAndSignsInNumbers",
                    R"(link2=""link="/p.bmp"waiting 2( -40)L-error +85x)", "", "/p.bmp", 2, -40,
                    "L", 85, "L"},
        PictureCase{"KindOtherThanLOrD", R"(link2=""link="/p.bmp"waiting1()X-error90)", "",
                    "/p.bmp", 1, 0, "X", 90, "X"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PicturePolicy, KindLWaitsForAppearanceAndAnythingElseForDisappearance)
{
    for (const char* kind : {"L", "D", "X", "", "l"}) {
        PicturePolicy fields;
        fields.kind = kind;
        EXPECT_EQ(fields.waitsForAppearance(), std::string(kind) == "L") << kind;
    }
}

TEST(PicturePolicy, TimeoutIsReachedWhenThePollsAddUpToIt)
{
    PicturePolicy fields;
    fields.timeout = 500;
    EXPECT_FALSE(fields.timeoutReached(4));
    EXPECT_TRUE(fields.timeoutReached(5));
    EXPECT_TRUE(fields.timeoutReached(6));
    fields.timeout = 450;
    EXPECT_FALSE(fields.timeoutReached(4));
    EXPECT_TRUE(fields.timeoutReached(5));
    fields.timeout = 0; // an empty timeout
    EXPECT_TRUE(fields.timeoutReached(1));
}

struct SyncCase {
    std::string policy;
    Side watched;
    int32_t item;
};

// Test names show the case, not its bytes.
void PrintTo(const SyncCase& c, std::ostream* os)
{
    *os << c.policy;
}

class SyncPolicyText : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SyncPolicyText, ReadsTheWatchedListAndItsRow)
{
    const SyncPolicy sync = SyncPolicy::read(GetParam().policy);
    EXPECT_EQ(sync.watched, GetParam().watched);
    EXPECT_EQ(sync.item, GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, SyncPolicyText,
    ::testing::Values(SyncCase{"waiting-mouse12", Side::Mouse, 12},
                      SyncCase{"waiting-keyboard3", Side::Keyboard, 3},
                      // An empty item reads 0: no wait.
                      SyncCase{"waiting-mouse", Side::Mouse, 0},
                      SyncCase{"waiting-keyboard", Side::Keyboard, 0},
                      SyncCase{"", Side::Keyboard, 0}, SyncCase{"waiting-mouse 7", Side::Mouse, 7},
                      SyncCase{"waiting-keyboard2.5", Side::Keyboard, 2},
                      SyncCase{"waiting-mouse99999999999", Side::Mouse, INT32_MAX}));

} // namespace

#include "chrome/ScreenPixels.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

// Screens as Qt lays them out: the top-left corner stays at its physical place, negative on a
// monitor left of or above the primary one.
const ScreenScale kRightAtDouble{QPoint(1024, 0), 2};
const ScreenScale kLeftAtOneAndAHalf{QPoint(-1920, -300), 1.5};

TEST(ScreenPixels, PointsConvertAboutTheScreensCorner)
{
    struct Case {
        ScreenScale scale;
        QPointF logical;
        QPoint physical;
    };
    const Case cases[] = {
        {{}, {17, 23}, {17, 23}},
        {kRightAtDouble, {1024, 0}, {1024, 0}},       // the corner does not move
        {kRightAtDouble, {1162, 100}, {1300, 200}},   // the rest scales about it
        {kRightAtDouble, {1194, 121.5}, {1364, 243}}, // an odd pixel needs the half
        {kLeftAtOneAndAHalf, {-1920, -300}, {-1920, -300}},
        {kLeftAtOneAndAHalf, {-1820, -200}, {-1770, -150}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toPhysical(c.scale, c.logical), c.physical) << c.logical.x();
        EXPECT_EQ(toLogical(c.scale, c.physical), c.logical) << c.physical.x();
    }
}

TEST(ScreenPixels, ALogicalGeometryCoversThePhysicalAreaWhole)
{
    // The whole 1824 × 768 desktop from the primary monitor's corner, at 2 and at 1.5: an odd
    // physical size rounds outwards, never leaving a row uncovered.
    EXPECT_EQ(logicalGeometry({}, QRect(0, 0, 1824, 768)), QRect(0, 0, 1824, 768));
    EXPECT_EQ(logicalGeometry({QPoint(0, 0), 2}, QRect(0, 0, 1824, 767)), QRect(0, 0, 912, 384));
    EXPECT_EQ(logicalGeometry({QPoint(0, 0), 1.5}, QRect(0, 0, 1000, 700)), QRect(0, 0, 667, 467));
    // A window on the right monitor starting 100 physical pixels into it.
    EXPECT_EQ(logicalGeometry(kRightAtDouble, QRect(1124, 10, 64, 43)), QRect(1074, 5, 32, 22));
    // Left of and above the primary monitor.
    EXPECT_EQ(logicalGeometry(kLeftAtOneAndAHalf, QRect(-1920, -300, 1920, 1080)),
              QRect(-1920, -300, 1280, 720));
}

} // namespace
} // namespace vorlen

#include <QCoreApplication>
#include <gtest/gtest.h>

// The X11 tests run against a real X server (tests/e2e/with-xvfb.sh) and need an event
// loop for what the capture and the hotkeys deliver.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

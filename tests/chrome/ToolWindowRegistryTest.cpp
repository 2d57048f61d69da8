#include "chrome/ToolWindowRegistry.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace vorlen {
namespace {

constexpr DockRole kMonitorRole{.lab = false, .openingOffset = 91, .opensAbove = false};
constexpr DockRole kDelayRole{.lab = false, .openingOffset = 0, .opensAbove = true};
constexpr DockRole kLabRole{.lab = true, .openingOffset = 0, .opensAbove = false};

// A main window and three plain tool windows (the lab among them) on the offscreen platform,
// frameless so that the frames are the client areas (real frames are the e2e tests' business).
struct ToolWindowRegistryTest : ::testing::Test {
    std::unique_ptr<QWidget> main =
        std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    std::unique_ptr<ToolWindowRegistry> registry;
    QWidget* monitor = nullptr;
    QWidget* delay = nullptr;
    QWidget* lab = nullptr;

    ToolWindowRegistryTest()
    {
        main->setGeometry(400, 200, 467, 422);
        main->show();
        registry = std::make_unique<ToolWindowRegistry>(*main);
        registry->setAreaSource([] { return DockRect{-4000, -4000, 8000, 8000}; });
        monitor = addTool(219, 160, kMonitorRole);
        delay = addTool(219, 90, kDelayRole);
        lab = addTool(410, 205, kLabRole);
    }
    ~ToolWindowRegistryTest() override
    {
        registry.reset();
        main.reset(); // the tool windows are its children
    }
    QWidget* addTool(int width, int height, DockRole role)
    {
        auto* window = new QWidget(main.get(), Qt::Tool | Qt::FramelessWindowHint);
        window->resize(width, height);
        registry->add(window, role);
        return window;
    }
    QPoint corner(const QWidget* w) const { return w->frameGeometry().topLeft(); }
    int mainRight() const { return main->frameGeometry().x() + main->frameGeometry().width(); }
    int mainTop() const { return main->frameGeometry().y(); }
};

TEST_F(ToolWindowRegistryTest, WindowsOpenDockedAndDockAgainWhenMoved)
{
    registry->open(monitor);
    EXPECT_TRUE(monitor->isVisible());
    EXPECT_EQ(corner(monitor), QPoint(mainRight() - 1, mainTop() + 91));
    registry->open(delay);
    EXPECT_EQ(corner(delay), QPoint(mainRight() - 1, mainTop())) << "stacked above, snapped";
    monitor->move(100, 900); // dropped far below, left of the centre line
    EXPECT_EQ(corner(monitor), QPoint(400 - 219 + 1, mainTop() + 422 - 10));
    EXPECT_EQ(registry->windows(), (std::vector<QWidget*>{monitor, delay, lab}));
}

TEST_F(ToolWindowRegistryTest, TheLabKeepsTheOtherWindowsOnTheLeft)
{
    registry->open(monitor);
    registry->open(lab);
    EXPECT_EQ(corner(lab), QPoint(mainRight() - 1, mainTop()));
    EXPECT_EQ(corner(monitor).x(), 400 - 219 + 1);
    monitor->move(mainRight() + 50, mainTop() + 200);
    EXPECT_EQ(corner(monitor).x(), 400 - 219 + 1) << "the right side is the lab's";
    lab->close();
    monitor->move(mainRight() + 50, mainTop() + 200);
    EXPECT_EQ(corner(monitor).x(), mainRight() - 1) << "closing the lab frees the right side";
}

TEST_F(ToolWindowRegistryTest, DockedWindowsFollowTheMainWindow)
{
    registry->open(monitor);
    registry->open(delay);
    const QPoint monitorBefore = corner(monitor);
    const QPoint delayBefore = corner(delay);
    main->move(main->pos() + QPoint(0, 30));
    EXPECT_EQ(corner(monitor), monitorBefore + QPoint(0, 30));
    EXPECT_EQ(corner(delay), delayBefore + QPoint(0, 30));
    main->move(main->pos() + QPoint(-25, -30));
    EXPECT_EQ(corner(monitor), monitorBefore + QPoint(-25, 0));
    EXPECT_EQ(corner(delay), delayBefore + QPoint(-25, 0));
}

TEST_F(ToolWindowRegistryTest, MinimisingHidesOpenWindowsAndRestoringShowsThemInPlace)
{
    registry->open(monitor);
    registry->open(delay);
    delay->close();
    const QPoint before = corner(monitor);
    main->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(monitor->isVisible());
    main->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_TRUE(monitor->isVisible());
    EXPECT_EQ(corner(monitor), before);
    EXPECT_FALSE(delay->isVisible()) << "a closed window stays closed";
}

TEST_F(ToolWindowRegistryTest, HidingTheMainWindowKeepsAClosedWindowClosed)
{
    registry->open(monitor);
    registry->open(delay);
    monitor->close();
    EXPECT_FALSE(registry->isOpen(monitor));
    main->hide();
    registry->followMainWindow();
    EXPECT_FALSE(delay->isVisible());
    main->show();
    registry->followMainWindow();
    EXPECT_TRUE(delay->isVisible());
    EXPECT_FALSE(monitor->isVisible());
    registry->open(monitor);
    EXPECT_TRUE(monitor->isVisible());
    EXPECT_EQ(corner(monitor), QPoint(mainRight() - 1, corner(delay).y() + 90))
        << "reopened below the open delay window";
}

TEST_F(ToolWindowRegistryTest, ADeletedWindowTakesNoMoreRoom)
{
    registry->open(monitor);
    delete monitor;
    registry->open(delay);
    EXPECT_EQ(corner(delay), QPoint(mainRight() - 1, mainTop()));
    EXPECT_EQ(registry->windows(), (std::vector<QWidget*>{delay, lab}));
}

} // namespace
} // namespace vorlen

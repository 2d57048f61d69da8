#include "platform/win32/Win32WindowQuery.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlen {
namespace {

// An ordinary top-level window with a caption and a frame, of a class and title of our own.
class TitledWindow {
public:
    TitledWindow(const wchar_t* title, int x, int y, int width, int height)
    {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"VorlenFollowTarget";
        RegisterClassW(&description);
        // Shown without taking the activation, so the tests after these find no destroyed
        // window of ours left active.
        m_window =
            CreateWindowExW(WS_EX_NOACTIVATE, L"VorlenFollowTarget", title, WS_OVERLAPPEDWINDOW, x,
                            y, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
    }
    ~TitledWindow() { DestroyWindow(m_window); }
    HWND handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

TEST(Win32WindowQuery, FindsTheWindowAtAPointAndListsItWithItsFrame)
{
    Win32WindowQuery query;
    TitledWindow window(L"跟随 target \\ 1", 120, 90, 300, 200);
    ASSERT_NE(window.handle(), nullptr);
    RECT frame{};
    ASSERT_TRUE(GetWindowRect(window.handle(), &frame));

    std::optional<WindowInfo> at;
    // The window is where the point asks once the desktop has shown it.
    ASSERT_TRUE(test::pumpUntil([&] {
        at = query.windowAt(frame.left + 150, frame.top + 100);
        return at && at->windowClass == "VorlenFollowTarget";
    }));
    EXPECT_EQ(at->title, "跟随 target \\ 1");
    EXPECT_EQ(at->x, frame.left);
    EXPECT_EQ(at->y, frame.top);
    EXPECT_EQ(at->width, frame.right - frame.left);
    EXPECT_EQ(at->height, frame.bottom - frame.top);

    const std::vector<WindowInfo> windows = query.topLevelWindows();
    const auto listed = std::find_if(windows.begin(), windows.end(), [](const WindowInfo& w) {
        return w.windowClass == "VorlenFollowTarget";
    });
    ASSERT_NE(listed, windows.end());
    EXPECT_EQ(listed->title, at->title);
    EXPECT_EQ(listed->x, at->x);
    EXPECT_EQ(listed->y, at->y);

    // Moved, the window is found at its new place.
    ASSERT_TRUE(SetWindowPos(window.handle(), nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    ASSERT_TRUE(test::pumpUntil([&] {
        at = query.windowAt(400 + 150, 300 + 100);
        return at && at->windowClass == "VorlenFollowTarget";
    }));
    EXPECT_EQ(at->x, 400);
    EXPECT_EQ(at->y, 300);
}

TEST(Win32WindowQuery, AHiddenWindowIsNotListed)
{
    Win32WindowQuery query;
    TitledWindow window(L"hidden", 50, 50, 200, 150);
    ShowWindow(window.handle(), SW_HIDE);
    for (const WindowInfo& listed : query.topLevelWindows())
        EXPECT_NE(listed.windowClass, "VorlenFollowTarget");
}

} // namespace
} // namespace vorlen

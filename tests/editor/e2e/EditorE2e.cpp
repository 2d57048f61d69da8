// The editor in a real X server, driven from outside by xdotool: clicks select rows, F7/F8
// mark them with colours, right clicks pop up the three menus and a click on a menu entry
// runs "只看". Checks what the lists hold and what the screen shows, and saves screenshots
// of the marked rows and of the menus into the folder given as the only argument.
#include "app/AppState.h"
#include "app/MainView.h"
#include "app/SettingsStore.h"
#include "editor/ListContextMenu.h"
#include "editor/ListEditor.h"
#include "editor/ReportListView.h"
#include "platform/fake/FakeClock.h"
#include "support/EventLoop.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>

using namespace vorlen;

namespace {

int g_failures = 0;

void check(bool ok, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok)
        ++g_failures;
}

struct QuietView : MainView {
    void logAppended(const CoreMessage&) override {}
    void statusChanged(int, const CoreMessage&) override {}
    void controlsChanged() override {}
    void progressChanged(long long, long long) override {}
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool confirm(const std::string&, const std::string&) override { return true; }
};

void xdotool(const QStringList& arguments)
{
    if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
        check(false, "xdotool " + arguments.join(QLatin1Char(' ')).toStdString());
}

// Handles events until the condition holds (true) or 5 s passed (false).
bool waitFor(const std::function<bool()>& condition)
{
    return test::pumpUntil(condition);
}

void settle(int ms = 300)
{
    test::pumpFor(std::chrono::milliseconds(ms));
}

QPoint screenPoint(ReportListView* view, int row, int column = ColOperation)
{
    const QRect cell = view->visualRect(view->eventModel()->index(row, column));
    return view->viewport()->mapToGlobal(cell.center());
}

void clickAt(QPoint at, int button = 1)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QString::number(button)});
}

void key(const char* name)
{
    xdotool({QStringLiteral("key"), QString::fromLatin1(name)});
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void save(const QImage& screen, const QRect& area, const QString& folder, const char* name)
{
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
    check(screen.copy(area).save(path), "saved " + path.toStdString());
}

QColor cellColourOnScreen(const QImage& screen, ReportListView* view, int row)
{
    const QRect cell = view->visualRect(view->eventModel()->index(row, ColOperation));
    const QPoint at = view->viewport()->mapToGlobal(QPoint(cell.right() - 3, cell.center().y()));
    return screen.pixelColor(at);
}

void fillLists(AppState& state)
{
    const char* mouse[] = {"鼠标静止", "鼠标移动轨迹", "鼠标左键按下", "鼠标左键放开",
                           "鼠标静止", "鼠标移动轨迹", "鼠标右键按下", "鼠标右键放开",
                           "鼠标静止", "鼠标移动轨迹", "鼠标左键按下", "鼠标左键放开"};
    for (int i = 0; i < 12; ++i)
        state.mouseList.appendRow([&](int index, EventTable::Row& cells) {
            cells[ColDuration] = std::to_string(120 + 37 * index);
            cells[ColOperation] = mouse[i];
            cells[ColSequence] = std::to_string(index + 1);
            cells[ColPeer] = std::to_string(index / 2 - 1);
        });
    const char* keys[] = {"键盘空闲", "按下A", "弹起A", "键盘空闲", "按下Ctrl", "弹起Ctrl"};
    for (int i = 0; i < 6; ++i)
        state.keyboardList.appendRow([&](int index, EventTable::Row& cells) {
            cells[ColDuration] = std::to_string(300 + 11 * index);
            cells[ColOperation] = keys[i];
            cells[ColPeer] = std::to_string(2 * index);
        });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    FakeClock clock;
    SettingsStore settings(QDir::tempPath().toStdString() + "/vorlen-editor-e2e");
    AppState state(clock, settings);
    QuietView view;
    state.window.attachView(&view);
    state.menu.colourMarking = true;
    fillLists(state);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorlen editor"));
    window.setGeometry(40, 40, 467, 380);
    auto* mouse = new ReportListView(state.mouseList, &window);
    auto* keyboard = new ReportListView(state.keyboardList, &window);
    auto* sub = new ReportListView(state.subList, &window);
    auto* log = new QPlainTextEdit(QStringLiteral("接收调试数据"), &window);
    mouse->setGeometry(0, 24, 232, 348);
    sub->setGeometry(0, 24, 232, 348);
    keyboard->setGeometry(230, 24, 232, 216);
    log->setGeometry(233, 242, 226, 128);
    ListEditor editor(state, mouse, keyboard, sub, log, {});
    window.show();
    window.activateWindow();
    check(waitFor([&] { return window.isActiveWindow() || window.isVisible(); }), "window shown");
    settle(500);
    const QRect windowArea = window.frameGeometry().adjusted(-2, -2, 2, 2);

    // Marks: row 2 once, row 6 twice, row 9 marked and unmarked again. Marking with colours
    // clears the selection, so each key follows a click (far enough apart in time not to
    // make a double click, which would start an in-place edit).
    const auto select = [&](ReportListView* list, int row) {
        settle(600);
        clickAt(screenPoint(list, row));
        check(waitFor([&] { return list->table().selection() == row; }),
              "a click selects row " + std::to_string(row));
    };
    const auto markWith = [&](const char* keyName, EventTable& list, int row, const char* text) {
        key(keyName);
        check(waitFor([&] { return list.text(row, ColOperation) == text; }),
              std::string(keyName) + " gives " + text);
    };
    select(mouse, 2);
    check(waitFor([&] { return state.keyboardList.selection() == 0; }), "KeyboardList follows");
    markWith("F7", state.mouseList, 2, "★鼠标左键按下");
    check(state.mouseList.selection() == -1, "marking with colours clears the selection");
    select(mouse, 6);
    markWith("F7", state.mouseList, 6, "★鼠标右键按下");
    select(mouse, 6);
    markWith("F7", state.mouseList, 6, "★★鼠标右键按下");
    select(mouse, 9);
    markWith("F7", state.mouseList, 9, "★鼠标移动轨迹");
    select(mouse, 9);
    markWith("F8", state.mouseList, 9, "鼠标移动轨迹");
    select(keyboard, 1);
    markWith("F7", state.keyboardList, 1, "★按下A");
    select(keyboard, 3);
    key("Down");
    settle();
    check(state.keyboardList.selection() == 4, "Down moves the selection to the next row");
    select(mouse, 11);
    settle();
    QImage screen = grabScreen();
    check(cellColourOnScreen(screen, mouse, 2) == QColor(Qt::black), "row 2 drawn white on black");
    check(cellColourOnScreen(screen, mouse, 6) == QColor(Qt::black), "row 6 drawn white on black");
    check(cellColourOnScreen(screen, mouse, 9) != QColor(Qt::black),
          "row 9 back to the list's colours");
    check(cellColourOnScreen(screen, mouse, 3) != QColor(Qt::black), "an unmarked row stays plain");
    save(screen, windowArea, folder, "editor-marked-rows.png");

    // The `mouseList` menu with its "只看" ▸ "鼠标" submenu open.
    ListContextMenu* mouseMenu = editor.contextMenu(ListKind::Mouse);
    clickAt(screenPoint(mouse, 4));
    clickAt(screenPoint(mouse, 4), 3);
    check(waitFor([&] { return mouseMenu->isVisible(); }), "right click opens the MouseList menu");
    settle();
    QAction* showOnlyEntry = mouseMenu->entry("showOnly");
    const QPoint showOnlyAt =
        mouseMenu->mapToGlobal(mouseMenu->actionGeometry(showOnlyEntry).center());
    xdotool({QStringLiteral("mousemove"), QString::number(showOnlyAt.x()),
             QString::number(showOnlyAt.y())});
    QMenu* showOnlyMenu = showOnlyEntry->menu();
    check(waitFor([&] { return showOnlyMenu->isVisible(); }), "hovering 只看 opens its submenu");
    QAction* mouseEntry = showOnlyMenu->actions().value(0);
    const QPoint mouseAt =
        showOnlyMenu->mapToGlobal(showOnlyMenu->actionGeometry(mouseEntry).center());
    xdotool(
        {QStringLiteral("mousemove"), QString::number(mouseAt.x()), QString::number(mouseAt.y())});
    QMenu* kinds = mouseMenu->kindMenu(false);
    check(waitFor([&] { return kinds->isVisible(); }), "hovering 鼠标 opens the kinds");
    settle();
    screen = grabScreen();
    save(screen, windowArea.united(kinds->geometry()).adjusted(0, 0, 4, 4), folder,
         "editor-menu-mouselist.png");

    // A click on "鼠标左键" runs only-view: `subList` takes `mouseList`'s place.
    QAction* leftEntry = mouseMenu->entry("left", kinds);
    clickAt(kinds->mapToGlobal(kinds->actionGeometry(leftEntry).center()));
    check(waitFor([&] { return sub->isVisible() && !mouse->isVisible(); }), "只看 shows SubList");
    check(state.subList.rowCount() == 4, "SubList holds the four left-button rows");

    ListContextMenu* subMenu = editor.contextMenu(ListKind::Sub);
    clickAt(screenPoint(sub, 1));
    clickAt(screenPoint(sub, 1), 3);
    check(waitFor([&] { return subMenu->isVisible(); }), "right click opens the SubList menu");
    settle();
    screen = grabScreen();
    save(screen, windowArea.united(subMenu->geometry()).adjusted(0, 0, 4, 4), folder,
         "editor-menu-sublist.png");
    key("Escape");
    check(waitFor([&] { return !subMenu->isVisible(); }), "Escape closes the menu");

    ListContextMenu* keyboardMenu = editor.contextMenu(ListKind::Keyboard);
    clickAt(screenPoint(keyboard, 3));
    clickAt(screenPoint(keyboard, 3), 3);
    check(waitFor([&] { return keyboardMenu->isVisible(); }),
          "right click opens the KeyboardList menu");
    settle();
    screen = grabScreen();
    save(screen, windowArea.united(keyboardMenu->geometry()).adjusted(0, 0, 4, 4), folder,
         "editor-menu-keyboardlist.png");
    key("Escape");

    state.window.attachView(nullptr);
    std::fprintf(stderr, "%s\n", g_failures ? "FAILED" : "PASSED");
    return g_failures ? 1 : 0;
}

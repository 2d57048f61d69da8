/*
 * Gives the X11 tests a way to drive the server from a separate xdotool process and to compare
 * events as text. Tests build the expected events with the small makers at the end, then match
 * both sides through describe, so a failure prints readable lists. The text leaves out timeMs, so
 * expected events need no times and tests of timing must read that field themselves.
 */
#include "X11TestSupport.h"

#include <QProcess>
#include <QStringList>

namespace vorlen::test {

int xdotool(const std::vector<std::string>& args)
{
    QStringList list;
    for (const std::string& arg : args)
        list << QString::fromStdString(arg);
    // Blocks until xdotool exits; a negative result means it could not start or crashed, so
    // callers compare with 0.
    return QProcess::execute(QStringLiteral("xdotool"), list);
}

std::string describe(const InputEvent& event)
{
    // Both tables are indexed by the enum's number, so their order must follow the enums.
    static const char* kinds[] = {"move", "down", "up", "keydown", "keyup"};
    static const char* buttons[] = {"left", "right", "middle", "other"};
    std::string text = kinds[static_cast<int>(event.kind)];
    if (event.isMouse()) {
        if (event.kind != InputEventKind::MouseMove)
            text += std::string(" ") + buttons[static_cast<int>(event.button)];
        text += " " + std::to_string(event.x) + "," + std::to_string(event.y);
    } else {
        text += " " + std::to_string(event.vk);
    }
    return text;
}

std::string describe(const std::vector<InputEvent>& events)
{
    std::string text;
    for (const InputEvent& event : events)
        text += (text.empty() ? "" : "; ") + describe(event);
    return text;
}

std::vector<InputEvent> withoutMoves(const std::vector<InputEvent>& events)
{
    std::vector<InputEvent> result;
    for (const InputEvent& event : events)
        if (event.kind != InputEventKind::MouseMove)
            result.push_back(event);
    return result;
}

InputEvent move(int x, int y)
{
    InputEvent event;
    event.kind = InputEventKind::MouseMove;
    event.x = x;
    event.y = y;
    return event;
}

InputEvent button(MouseButton which, bool down, int x, int y)
{
    // Borrows the position from a move, then overwrites its kind.
    InputEvent event = move(x, y);
    event.kind = down ? InputEventKind::MouseDown : InputEventKind::MouseUp;
    event.button = which;
    return event;
}

InputEvent key(int vk, bool down)
{
    InputEvent event;
    event.kind = down ? InputEventKind::KeyDown : InputEventKind::KeyUp;
    event.vk = vk;
    return event;
}

} // namespace vorlen::test

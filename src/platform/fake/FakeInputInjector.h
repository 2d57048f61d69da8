#pragma once
#include "platform/InputInjector.h"

#include <mutex>
#include <string>
#include <vector>

namespace vorlen {

// One call made to the injector, in a form tests can compare.
struct InjectedAction {
    enum class Kind { Move, Button, Key } kind = Kind::Move;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int vk = 0;
    bool down = false;
    bool operator==(const InjectedAction&) const = default;
};

std::string describe(const InjectedAction& action);

// Records every injection; keys in `unmappedKeys` are refused like a keyboard without them.
class FakeInputInjector final : public InputInjector {
public:
    void moveCursor(int x, int y) override;
    CursorPos cursorPos() override;
    void mouseButton(MouseButton button, bool down) override;
    bool key(int vk, bool down) override;

    std::vector<InjectedAction> actions() const;
    void clear();
    void setUnmappedKeys(std::vector<int> vks);

private:
    mutable std::mutex m_mutex;
    std::vector<InjectedAction> m_actions;
    std::vector<int> m_unmapped;
    CursorPos m_cursor;
};

} // namespace vorlen

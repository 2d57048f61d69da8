#pragma once
#include "platform/InputEvent.h"
#include "support/EventLoop.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vorlen::test {

// Runs xdotool with the arguments; returns its exit code.
int xdotool(const std::vector<std::string>& args);

std::string describe(const InputEvent& event);
std::string describe(const std::vector<InputEvent>& events);

// Events other than mouse moves, in order.
std::vector<InputEvent> withoutMoves(const std::vector<InputEvent>& events);

InputEvent move(int x, int y);
InputEvent button(MouseButton which, bool down, int x, int y);
InputEvent key(int vk, bool down);

} // namespace vorlen::test

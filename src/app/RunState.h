#pragma once
#include <string_view>

namespace vorlen {

class AppState;

// Changes the run state by its command text ("监控", "停止监控", "演示", "循环演示",
// "中断演示", "空闲"); any other text changes nothing.
void setRunState(AppState& state, std::string_view command);

} // namespace vorlen

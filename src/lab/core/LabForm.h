#pragma once
#include "app/RowFormat.h"

#include <string>

namespace vorlen {

// The three tabs of the lab, in their order on the tab control.
enum class LabTab { Picture = 0, Sync = 1, Timeout = 2 };

// What the lab's fields hold, exactly as typed: nothing is validated or trimmed.
struct LabForm {
    LabTab tab = LabTab::Picture;
    std::string picturePath;
    bool waitForAppearance = true; // "在该图片未出现前一直等待", else "...未消失前..."
    std::string tolerance;
    bool handleTimeout = false;
    std::string timeout;
    bool waitForMouse = true; // "等待鼠标操作到某项", else the keyboard
    std::string item;
    std::string timeoutScript;
    std::string name;
    std::string namePrefix = std::string(kPicturePolicyNamePrefix);
};

} // namespace vorlen

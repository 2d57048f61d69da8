#pragma once

class QWidget;

namespace vorlen {

// The skin "情意绵绵" paints the small tool windows light grey; any other skin leaves them
// the system colour.
inline constexpr int kLightSkinIndex = 1;

void setToolWindowBackground(QWidget* window, bool light);
// The background a tool window takes from the skin index, at creation and on a skin change.
void applySkinToToolWindow(QWidget* window, int skinIndex);
// The lab is light grey under every skin but "蓝色至简".
void applySkinToLab(QWidget* lab, int skinIndex);

} // namespace vorlen

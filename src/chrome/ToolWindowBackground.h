#pragma once

class QWidget;

namespace vorlen {

// The skin "情意绵绵" paints the small tool windows light grey; any other skin leaves them
// the system colour.
inline constexpr int kLightSkinIndex = 1;

void setToolWindowBackground(QWidget* window, bool light);
// The background a tool window takes at creation from the skin index.
void applySkinToToolWindow(QWidget* window, int skinIndex);

} // namespace vorlen

#pragma once

class QWidget;

namespace vorlen {

// Our skin engine: a skin is a style sheet applied to every window of the process.
class SkinEngine {
public:
    static constexpr int kBlue = 0; // "蓝色至简"
    static constexpr int kPink = 1; // "情意绵绵"

    // Attaches skin 0 or 1; any other index attaches nothing.
    void attach(int skinIndex);
    void detach();
    // The glass effect: a slightly translucent main window, or none.
    void setAero(QWidget* mainWindow);
};

} // namespace vorlen

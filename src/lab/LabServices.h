#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

namespace vorlen {

// What the lab window asks of the rest of the program and of the desktop. The application
// fills these with the real dialogs, the overlay and the main window's log; tests fill them
// with answers.
struct LabServices {
    // "截图": runs the capture overlay and returns the capture (a BMP file image), or empty.
    std::function<QByteArray()> captureScreen;
    // The picture file dialog in open or save mode; an empty path means cancelled.
    std::function<QString()> openPicture;
    std::function<QString()> savePicture;
    // The script file dialog; an empty path means cancelled.
    std::function<QString()> openScript;
    // The main window's log box text and its status report.
    std::function<std::string()> logText;
    std::function<void(const std::string&)> reportStatus;
    // An error message box owned by the lab.
    std::function<void(const QString&)> showError;
};

} // namespace vorlen

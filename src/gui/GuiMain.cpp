#include "GuiMain.h"
#include "Application.h"
#include "MainWindow.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

namespace vorlen {

int runGui(int argc, char** argv)
{
    PlatformResult loaded = loadPlatform();
    if (!loaded.platform) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    QApplication qtApp(argc, argv);
    // The lists ask for the Chinese UI font; on Linux WenQuanYi Micro Hei has the glyphs.
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
    SettingsStore settings;
    AppState state(*loaded.platform->clock, settings);
    Application app(*loaded.platform, state);
    if (!app.startUp())
        return 0;
    app.mainWindow().show();
    // `vorlen FILE.qscr` opens the file as "打开" does.
    const QStringList arguments = qtApp.arguments();
    if (arguments.size() > 1)
        app.openScript(arguments.at(1).toStdString());
    return qtApp.exec();
}

} // namespace vorlen

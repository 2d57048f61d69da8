#include "GuiMain.h"
#include "platform/Platform.h"

#include <QApplication>

#include <cstdio>

namespace vorlen {

int runGui(int argc, char** argv)
{
    PlatformResult loaded = loadPlatform();
    if (!loaded.platform) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    return app.exec();
}

} // namespace vorlen

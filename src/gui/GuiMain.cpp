#include "GuiMain.h"
#include "Application.h"
#include "MainWindow.h"
#include "Translations.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"
#include "core/StartUpSteps.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>

namespace vorlen {

int runGui(int argc, char** argv)
{
    const std::unique_ptr<Platform> platform = openPlatform();
    if (!platform)
        return 1;
    QApplication qtApp(argc, argv);
    // The lists ask for the Chinese UI font; on Linux WenQuanYi Micro Hei has the glyphs.
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
    SettingsStore settings;
    Translations translations;
    translations.install(chooseLanguage(qgetenv("VORLEN_LANGUAGE").toStdString(),
                                        loadText(settings, Setting::kLanguage),
                                        QLocale::system().name().toStdString()));
    AppState state(*platform->clock, settings);
    Application app(*platform, state);
    // `vorlen FILE.qscr` opens the file as "打开" does, in this window or the running one.
    const QStringList arguments = qtApp.arguments();
    const std::string script =
        arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath().toStdString() : "";
    if (!app.startUp())
        return app.handOverToRunningWindow(script) ? 0 : 1;
    app.mainWindow().show();
    // A restored recovery script holds rows no file has: a script named here would replace
    // them without a question.
    if (app.offerRecoveryScripts() && !script.empty())
        state.window.appendLog(Application::tr("已恢复未保存的记录，未打开：%1")
                                   .arg(QString::fromStdString(script))
                                   .toStdString());
    else if (!script.empty())
        app.openScript(script);
    return qtApp.exec();
}

} // namespace vorlen

#pragma once
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "gui/Application.h"
#include "gui/MainWindow.h"
#include "platform/fake/FakeHotkeyRegistry.h"
#include "platform/fake/FakeInputCapture.h"
#include "platform/fake/FakePlatform.h"
#include "platform/fake/FakeSingleInstance.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlen {

// A whole windowed program on the fake platform, with settings in a temporary folder.
struct GuiFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Platform> platform = makeFakePlatform();
    SettingsStore settings{dir.path().toStdString()};
    AppState state{*platform->clock, settings};
    std::unique_ptr<Application> app;

    FakeHotkeyRegistry& hotkeys() { return static_cast<FakeHotkeyRegistry&>(*platform->hotkeys); }
    FakeInputCapture& capture() { return static_cast<FakeInputCapture&>(*platform->capture); }
    MainWindow& window() { return app->mainWindow(); }

    void start()
    {
        app = std::make_unique<Application>(*platform, state);
        ASSERT_TRUE(app->startUp());
        window().show();
        settle();
    }
    // Handles events until the condition holds or a generous time has passed.
    template <typename Pred> static bool waitFor(Pred pred) { return test::pumpUntil(pred); }
    // Lets queued calls and the list mirrors catch up.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    }
};

} // namespace vorlen

#include "FakePlatform.h"
#include "FakeClock.h"
#include "FakeHotkeyRegistry.h"
#include "FakeInputCapture.h"
#include "FakeInputInjector.h"
#include "FakeScreenGrabber.h"
#include "FakeSingleInstance.h"
#include "FakeWindowQuery.h"

namespace vorlen {

std::unique_ptr<Platform> makeFakePlatform()
{
    auto platform = std::make_unique<Platform>();
    platform->name = "fake";
    platform->clock = std::make_unique<FakeClock>();
    platform->capture = std::make_unique<FakeInputCapture>();
    platform->injector = std::make_unique<FakeInputInjector>();
    platform->hotkeys = std::make_unique<FakeHotkeyRegistry>();
    platform->screen = std::make_unique<FakeScreenGrabber>();
    platform->instance = std::make_unique<FakeSingleInstance>();
    platform->windows = std::make_unique<FakeWindowQuery>();
    return platform;
}

} // namespace vorlen

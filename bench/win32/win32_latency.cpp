// Latency of the Windows layer: how long SendInput takes as the caller pays it, and how long
// an injected event takes to reach the capture's handler on the event-loop thread (here a
// plain message loop, as Qt's dispatcher runs on Windows). Prints one line per measure.
#include "platform/win32/Win32InputCapture.h"
#include "platform/win32/Win32InputInjector.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 500;
constexpr DWORD kDeliveryTimeoutMs = 5000;

double microsecondsSince(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart - start.QuadPart) * 1e6 / double(frequency.QuadPart);
}

void report(const char* what, std::vector<double> samples)
{
    if (samples.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[size_t(q * double(samples.size() - 1))]; };
    std::printf("%-44s median %7.0f us  p99 %7.0f us  max %7.0f us  (%zu)\n", what, at(0.5),
                at(0.99), samples.back(), samples.size());
}

// Pumps this thread's messages until `delivered` turns true; false on timeout.
bool pumpUntil(const bool& delivered)
{
    const ULONGLONG deadline = GetTickCount64() + kDeliveryTimeoutMs;
    while (!delivered) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        if (delivered)
            break;
        if (GetTickCount64() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return true;
}

} // namespace

int main()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    vorlen::Win32InputCapture capture;
    vorlen::Win32InputInjector injector;
    bool delivered = false;
    if (!capture.install([&](const vorlen::InputEvent&) { delivered = true; })) {
        std::printf("capture failed: %s\n", capture.failure().c_str());
        return 1;
    }

    struct Measure {
        const char* name;
        std::function<void(int)> inject;
    };
    const Measure measures[] = {
        {"move", [&](int i) { injector.moveCursor(100 + i % 400, 100 + i % 300); }},
        {"key", [&](int i) { injector.key('A', i % 2 == 0); }},
    };
    for (const Measure& measure : measures) {
        std::vector<double> call;
        std::vector<double> delivery;
        for (int i = 0; i < kRounds; ++i) {
            delivered = false;
            LARGE_INTEGER start;
            QueryPerformanceCounter(&start);
            measure.inject(i);
            call.push_back(microsecondsSince(start, frequency));
            if (!pumpUntil(delivered)) {
                std::printf("%s %d: no delivery within %lu ms\n", measure.name, i,
                            kDeliveryTimeoutMs);
                return 1;
            }
            delivery.push_back(microsecondsSince(start, frequency));
        }
        report((std::string(measure.name) + ": SendInput call").c_str(), call);
        report((std::string(measure.name) + ": injection to handler").c_str(), delivery);
    }
    injector.key('A', false);
    return 0;
}

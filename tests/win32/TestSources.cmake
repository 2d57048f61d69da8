# The Windows layer's test sources, for the Windows build (CMakeLists.txt) and the
# cross-compiled one (mingw/).
set(VORLEN_WIN32_TEST_SOURCES
    HookEventDecoderTest.cpp MonotonicClockTest.cpp Win32InputInjectorTest.cpp
    Win32InputCaptureTest.cpp Win32HotkeyRegistryTest.cpp Win32ScreenGrabberTest.cpp
    Win32SingleInstanceTest.cpp Win32PlatformTest.cpp TextCodecTest.cpp PreciseSleepTest.cpp
    FileReplaceTest.cpp OutsideInputTest.cpp Win32InputGuardTest.cpp Win32WindowQueryTest.cpp
    Win32TestMain.cpp)

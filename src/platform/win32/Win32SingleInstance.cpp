#include "Win32SingleInstance.h"
#include "WideText.h"

#include <algorithm>

namespace vorlen {

namespace {

// Tells our messages from any other WM_COPYDATA a window might get.
constexpr ULONG_PTR kMessageTag = 0x566F726C; // "Vorl"
constexpr UINT kSendTimeoutMs = 5000;

// Kernel object names may not contain a backslash after the namespace prefix.
std::wstring objectName(const std::string& name)
{
    std::wstring wide = L"Vorlen-" + toWide(name);
    std::replace(wide.begin(), wide.end(), L'\\', L'_');
    return wide;
}

} // namespace

Win32SingleInstance::~Win32SingleInstance()
{
    m_window.reset();
    if (m_mutex)
        CloseHandle(m_mutex);
}

bool Win32SingleInstance::acquire(const std::string& name)
{
    if (m_mutex)
        return true;
    const std::wstring object = objectName(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + object).c_str());
    if (!mutex)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_mutex = mutex;
    m_window = std::make_unique<MessageWindow>(
        [this](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
            if (message != WM_COPYDATA)
                return false;
            result = take(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
            return true;
        },
        object);
    return true;
}

void Win32SingleInstance::setMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
}

bool Win32SingleInstance::sendToHolder(const std::string& name, const std::string& message)
{
    HWND holder = MessageWindow::find(objectName(name));
    if (!holder)
        return false;
    COPYDATASTRUCT data{};
    data.dwData = kMessageTag;
    data.cbData = static_cast<DWORD>(message.size());
    data.lpData = const_cast<char*>(message.data());
    DWORD_PTR answer = FALSE;
    const LRESULT sent =
        SendMessageTimeoutW(holder, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, kSendTimeoutMs, &answer);
    return sent != 0 && answer == TRUE;
}

bool Win32SingleInstance::take(const COPYDATASTRUCT& data)
{
    if (data.dwData != kMessageTag || !m_handler)
        return false;
    const char* bytes = static_cast<const char*>(data.lpData);
    m_handler(std::string(bytes, bytes ? data.cbData : 0));
    return true;
}

} // namespace vorlen

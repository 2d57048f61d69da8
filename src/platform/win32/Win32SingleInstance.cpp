#include "Win32SingleInstance.h"
#include "PipeTransfer.h"
#include "ProcessIdentity.h"
#include "WideText.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace vorlen {

namespace {

constexpr DWORD kMaxMessageBytes = SingleInstance::kMaxMessageBytes;
// A start that connected writes its message at once; a peer that stalls is dropped, so the
// holder keeps taking others.
constexpr DWORD kPeerWaitMs = 5000;
// A start waits longer than the holder gives a stalled one.
constexpr DWORD kHolderBusyWaitMs = 2 * kPeerWaitMs;
// The event loop's decision is waited for well within the start's wait for the answer.
constexpr auto kDecisionWait = std::chrono::milliseconds(kPeerWaitMs / 2);
constexpr auto kStopPoll = std::chrono::milliseconds(50);
constexpr auto kTaken = static_cast<unsigned char>(SingleInstance::kTakenAnswer);
constexpr UINT kDeliverMessage = WM_APP + 1;

// Kernel object names may not contain a backslash after the namespace prefix.
std::wstring objectName(const std::string& name)
{
    std::wstring wide = L"Vorlen-" + toWide(name);
    std::replace(wide.begin(), wide.end(), L'\\', L'_');
    return wide;
}

// A DACL that lets only this process's user open the pipe.
struct OwnUserOnly {
    std::vector<unsigned char> sid;
    std::vector<unsigned char> acl;
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};

    bool make()
    {
        const auto self = identityOfProcess(GetCurrentProcessId());
        if (!self)
            return false;
        sid = self->user;
        acl.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + sid.size());
        auto* list = reinterpret_cast<PACL>(acl.data());
        if (!InitializeAcl(list, DWORD(acl.size()), ACL_REVISION) ||
            !AddAccessAllowedAce(list, ACL_REVISION, FILE_ALL_ACCESS, sid.data()) ||
            !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE))
            return false;
        attributes.lpSecurityDescriptor = &descriptor;
        return true;
    }
};

} // namespace

// Pipe names are one namespace for every user and session of the machine: the name carries
// both, so two users' holders never meet (another user may still take the name first; the
// checks on both ends keep that from mattering).
std::wstring Win32SingleInstance::pipeName(const std::string& name)
{
    const auto self = identityOfProcess(GetCurrentProcessId());
    std::wstring text = L"\\\\.\\pipe\\" + objectName(name);
    if (!self)
        return text;
    text += L"-" + std::to_wstring(self->session) + L"-";
    constexpr wchar_t kHex[] = L"0123456789abcdef";
    for (const unsigned char byte : self->user) {
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

Win32SingleInstance::~Win32SingleInstance()
{
    if (m_server.joinable()) {
        SetEvent(m_stop);
        m_server.join();
    }
    if (m_pipe != INVALID_HANDLE_VALUE)
        CloseHandle(m_pipe);
    if (m_stop)
        CloseHandle(m_stop);
    m_window.reset();
    if (m_mutex)
        CloseHandle(m_mutex);
}

bool Win32SingleInstance::acquire(const std::string& name)
{
    if (m_mutex)
        return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + objectName(name)).c_str());
    if (!mutex)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_mutex = mutex;
    m_window =
        std::make_unique<MessageWindow>([this](UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != kDeliverMessage)
                return false;
            deliverQueued();
            result = 0;
            return true;
        });
    // One instance, and the first: if someone else already made a pipe of this name, the
    // guard is still ours but takes no messages (a later start refuses that pipe's maker).
    OwnUserOnly security;
    if (!security.make())
        return true;
    m_pipe = CreateNamedPipeW(
        pipeName(name).c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
        kMaxMessageBytes, kMaxMessageBytes, 0, &security.attributes);
    m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (m_pipe != INVALID_HANDLE_VALUE && m_stop && m_window->handle())
        m_server = std::thread([this] { serve(); });
    return true;
}

void Win32SingleInstance::setMessageHandler(MessageHandler handler)
{
    m_handler = std::move(handler);
    m_takesMessages = static_cast<bool>(m_handler);
}

bool Win32SingleInstance::sendToHolder(const std::string& name, const std::string& message)
{
    if (message.size() > kMaxMessageBytes)
        return false;
    const std::wstring pipe = pipeName(name);
    HANDLE holder = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 2 && holder == INVALID_HANDLE_VALUE; ++attempt) {
        // The holder serves one start at a time: wait for our turn once.
        if (attempt > 0 &&
            (GetLastError() != ERROR_PIPE_BUSY || !WaitNamedPipeW(pipe.c_str(), kHolderBusyWaitMs)))
            return false;
        // Identification only: the holder may learn who we are, not act as us.
        holder = CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                             nullptr);
    }
    if (holder == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = PIPE_READMODE_MESSAGE;
    ULONG holderId = 0;
    unsigned char answer = 0;
    // The path goes only to a holder of our own user and session.
    const bool taken =
        SetNamedPipeHandleState(holder, &mode, nullptr, nullptr) &&
        GetNamedPipeServerProcessId(holder, &holderId) && runsAsThisUserAndSession(holderId) &&
        pipeTransfer(holder, true, const_cast<char*>(message.data()), DWORD(message.size()),
                     kPeerWaitMs) == long(message.size()) &&
        pipeTransfer(holder, false, &answer, 1, kPeerWaitMs) == 1 && answer == kTaken;
    CloseHandle(holder);
    return taken;
}

void Win32SingleInstance::serve()
{
    while (WaitForSingleObject(m_stop, 0) != WAIT_OBJECT_0) {
        if (pipeAwaitClient(m_pipe, m_stop))
            serveOne();
        DisconnectNamedPipe(m_pipe);
    }
}

void Win32SingleInstance::serveOne()
{
    ULONG clientId = 0;
    if (!GetNamedPipeClientProcessId(m_pipe, &clientId) || !runsAsThisUserAndSession(clientId))
        return;
    std::string message(kMaxMessageBytes, '\0');
    // A longer message fails the read (message mode): nothing of it is taken.
    const long got =
        pipeTransfer(m_pipe, false, message.data(), kMaxMessageBytes, kPeerWaitMs, m_stop);
    if (got < 0 || !m_takesMessages)
        return;
    auto pending = std::make_shared<PendingMessage>();
    message.resize(static_cast<size_t>(got));
    pending->text = std::move(message);
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(pending);
    }
    PostMessageW(m_window->handle(), kDeliverMessage, 0, 0);
    // Refused, or not decided in time: the start hears nothing and fails.
    if (!awaitDecision(*pending))
        return;
    unsigned char answer = kTaken;
    if (pipeTransfer(m_pipe, true, &answer, 1, kPeerWaitMs, m_stop) != 1)
        return;
    // Cutting the pipe would drop an answer not yet read: wait (bounded) for the start to close
    // its end, which fails this read.
    unsigned char unused = 0;
    pipeTransfer(m_pipe, false, &unused, 1, kPeerWaitMs, m_stop);
}

bool Win32SingleInstance::awaitDecision(PendingMessage& pending)
{
    using Decision = PendingMessage::Decision;
    const auto deadline = std::chrono::steady_clock::now() + kDecisionWait;
    std::unique_lock lock(pending.mutex);
    while (pending.decision == Decision::Waiting && std::chrono::steady_clock::now() < deadline &&
           WaitForSingleObject(m_stop, 0) != WAIT_OBJECT_0)
        pending.decided.wait_for(lock, kStopPoll);
    if (pending.decision == Decision::Waiting)
        pending.decision = Decision::GivenUp;
    return pending.decision == Decision::Taken;
}

void Win32SingleInstance::deliverQueued()
{
    using Decision = PendingMessage::Decision;
    std::deque<std::shared_ptr<PendingMessage>> messages;
    {
        std::lock_guard lock(m_queueMutex);
        messages.swap(m_queue);
    }
    for (const auto& pending : messages) {
        bool taken = false;
        {
            std::lock_guard lock(pending->mutex);
            if (pending->decision != Decision::Waiting)
                continue;
            taken = !m_check || m_check(pending->text);
            pending->decision = taken ? Decision::Taken : Decision::Refused;
        }
        pending->decided.notify_all();
        // The handler may ask the user (a nested event loop): the start is answered before.
        if (taken && m_handler)
            m_handler(pending->text);
    }
}

} // namespace vorlen

#pragma once
#include "FileRefusal.h"

#include <string>

namespace vorlen {

// What the core tells the user, as a kind and its arguments. The core never formats shown
// text: each front end renders a kind in its own words and language (messages/MessageText).
enum class MessageKind {
    Text, // `subject` shown as it is: a path, a row number, a line a front end already rendered
    // A replay
    Demonstrating,
    LoopDemonstrating,
    DemoStarted,
    DemoThreadFailed, // `subject`: the system's reason
    DemoInterrupted,
    DemoExecuted,
    MouseListPlayed,
    KeyboardListPlayed,
    OwnHotkeyWithheld, // `number`: the virtual key
    KeyNotInjected,    // `number`: the virtual key
    // A recording
    Recording,
    MonitorStarted,
    CaptureUnavailable, // `subject`: the system's reason
    NoMonitorTypes,
    MonitorStopped,
    UnmappedKeysSkipped, // `number`: how many
    KeysPassed,          // `number`: rows of both lists
    // Script files
    ForeignKeyScript, // `number`: the shift it was written with, `subject`: the path
    OpenRefused,      // `reason`, `subject`: the path, or the system's reason for SystemError
    SaveRefused,      // `subject`: the system's reason
    ScriptClosed,
    RecoveryRestored, // `subject`: the path
    RecoveryKept,     // `subject`: the path
    RecoveryNotKept,  // `subject`: the system's reason
    // Waits of policy rows; `waitedSeconds` adds how long so far
    WaitForPictureToAppear, // `subject`: the picture's file name
    WaitForPictureToVanish, // `subject`: the picture's file name
    WaitForMouseListRow,    // `number`: the row
    WaitForKeyboardListRow, // `number`: the row
    TimeoutHandling,
    // Followed windows; `subject`: the window's class and title
    WaitForWindow,
    WindowNotFound, // played at its recorded place
    // The list filters
    FilterLoading,
    FilterLoaded, // `subject`: the data's name
    Filtering,
    Filtered, // `subject`: the data's name
    // The platform's notices at start-up
    ReleaseGuardOff, // `subject`: the system's reason
    WaylandSession,
};

struct CoreMessage {
    MessageKind kind = MessageKind::Text;
    std::string subject;
    long long number = 0;
    FileRefusal reason = FileRefusal::SystemError;
    long long waitedSeconds = -1; // -1: not a wait, or not counted yet
    std::string clock;            // clockText() when it happened, for the kinds that show it

    CoreMessage() = default;
    // A text shown as it is, e.g. a path or a line a front end rendered itself.
    CoreMessage(std::string text) : subject(std::move(text)) {} // NOLINT: implicit on purpose
    CoreMessage(const char* text) : subject(text) {}            // NOLINT: implicit on purpose
    explicit CoreMessage(MessageKind k) : kind(k) {}

    // The kinds that show when they happened take the time now.
    static CoreMessage stamped(MessageKind kind);
    static CoreMessage about(MessageKind kind, std::string subject);
    static CoreMessage counting(MessageKind kind, long long number);

    bool operator==(const CoreMessage&) const = default;
};

} // namespace vorlen

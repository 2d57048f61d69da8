#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// The texts rows are made of: what the recorder writes, script files keep and the players
// and the editor read back. Every reader and writer takes them from here, so a row written
// by one part is always understood by the others.

// The mouse operations, in the order of their names and of their monitor flags.
enum class MouseOperation {
    Still,
    Track,
    LeftPress,
    LeftRelease,
    RightPress,
    RightRelease,
    MiddlePress,
    MiddleRelease,
};

inline constexpr int kOperationCount = 8;

// The Operation cell of each mouse operation. The middle press really ends with one blank,
// unlike its check box caption; recorded rows, scripts and playback all carry it.
inline constexpr std::array<std::string_view, kOperationCount> kOperationNames = {
    "鼠标静止",     "鼠标移动轨迹", "鼠标左键按下",  "鼠标左键放开",
    "鼠标右键按下", "鼠标右键放开", "鼠标中键按下 ", "鼠标中键放开",
};

constexpr std::string_view operationName(MouseOperation operation)
{
    return kOperationNames[static_cast<size_t>(operation)];
}

// The operation an Operation cell names, compared byte for byte; none for any other text
// (a name typed without the middle press's trailing blank matches nothing).
constexpr std::optional<MouseOperation> operationOf(std::string_view cell)
{
    for (size_t i = 0; i < kOperationNames.size(); ++i)
        if (kOperationNames[i] == cell)
            return static_cast<MouseOperation>(i);
    return std::nullopt;
}

// The monitor flags: one per mouse operation, at the operation's index, then the keyboard.
inline constexpr int kMonitorFlagCount = kOperationCount + 1;
inline constexpr int kKeyboardFlag = kOperationCount;

constexpr int monitorFlagOf(MouseOperation operation)
{
    return static_cast<int>(operation);
}

// Keyboard rows: the verb followed by the key's name, or the idle text when no key is held.
// A row's kind is told by its first two characters.
inline constexpr std::string_view kKeyPressVerb = "按下";
inline constexpr std::string_view kKeyReleaseVerb = "弹起";
inline constexpr std::string_view kKeyboardIdle = "键盘空闲";

// The XData cell of a key row; YData holds the virtual-key code.
enum class KeyAction { Press = 1, Release = 2 };

// The action an XData number stands for; none for any other number (the row injects nothing).
constexpr std::optional<KeyAction> keyActionOf(int xData)
{
    if (xData == static_cast<int>(KeyAction::Press))
        return KeyAction::Press;
    if (xData == static_cast<int>(KeyAction::Release))
        return KeyAction::Release;
    return std::nullopt;
}

// Duration cells besides a number of milliseconds: a time still being measured, and no wait
// at all (the row after it starts at once).
inline constexpr std::string_view kPendingDuration = "...";
inline constexpr std::string_view kNoWait = "-";

// Every item of a track row's XData and YData: this prefix, then the coordinate. Readers skip
// as many bytes as the prefix has, whatever they are.
inline constexpr std::string_view kTrackItemPrefix = "512_";

// A row whose Duration cell begins with a policy prefix waits for its Policy instead; the lab
// names policies with the prefix and a slash.
enum class PolicyKind { None, Picture, Sync };

inline constexpr std::string_view kPicturePolicyPrefix = "PS";
inline constexpr std::string_view kSyncPolicyPrefix = "MK";
inline constexpr std::string_view kPicturePolicyNamePrefix = "PS/";
inline constexpr std::string_view kSyncPolicyNamePrefix = "MK/";
static_assert(kPicturePolicyNamePrefix.substr(0, 2) == kPicturePolicyPrefix);
static_assert(kSyncPolicyNamePrefix.substr(0, 2) == kSyncPolicyPrefix);

// Only the first two bytes of a Duration cell decide.
constexpr PolicyKind policyKindOf(std::string_view durationCell)
{
    const std::string_view head = durationCell.substr(0, 2);
    if (head == kPicturePolicyPrefix)
        return PolicyKind::Picture;
    if (head == kSyncPolicyPrefix)
        return PolicyKind::Sync;
    return PolicyKind::None;
}

// The mark "★" a user puts in front of an Operation (at most two). It is display only: every
// reader compares the cell without it.
inline constexpr std::string_view kRowMark = "★";

inline std::string withoutMarks(std::string_view cell)
{
    std::string out;
    out.reserve(cell.size());
    for (size_t found; (found = cell.find(kRowMark)) != std::string_view::npos;
         cell.remove_prefix(found + kRowMark.size()))
        out.append(cell.substr(0, found));
    out.append(cell);
    return out;
}

} // namespace vorlen

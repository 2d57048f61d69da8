#include "PolicyEvaluator.h"
#include "PicturePolicy.h"
#include "SyncPolicy.h"
#include "WaitStatus.h"
#include "app/AppState.h"
#include "app/FileIo.h"
#include "app/RowView.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "playback/PlaybackRun.h"

namespace vorlen {

namespace {

// What FindPicture is told: exact colours, scan from the top left.
constexpr const char* kExactColours = "000000";
constexpr int kScanTopDown = 0;

CoreMessage pictureWaitMessage(const PicturePolicy& policy)
{
    const std::string& path = policy.picturePath;
    const size_t slash = path.find_last_of("/\\");
    return CoreMessage::about(policy.waitsForAppearance() ? MessageKind::WaitForPictureToAppear
                                                          : MessageKind::WaitForPictureToVanish,
                              slash == std::string::npos ? path : path.substr(slash + 1));
}

} // namespace

PolicyEvaluator::PolicyEvaluator(AppState& state, ScreenAutomation& automation,
                                 PictureSearch& search, ScriptFiles& files, Playback& playback)
    : PolicyEvaluator(state, automation, search, files, playback, m_delayWaiter)
{
}

PolicyEvaluator::PolicyEvaluator(AppState& state, ScreenAutomation& automation,
                                 PictureSearch& search, ScriptFiles& files, Playback& playback,
                                 PlaybackWaiter& waiter)
    : m_state(state), m_automation(automation), m_search(search), m_waiter(waiter),
      m_timeouts(state, files, playback)
{
}

void PolicyEvaluator::pictureWait(PlaybackRun& run, Side side, const std::string& policy,
                                  const StopToken& stop)
{
    if (!run.isMain() && side == Side::Keyboard)
        pictureSearchWait(PicturePolicy::readForPictureSearch(policy), stop);
    else
        findPictureWait(PicturePolicy::read(policy), run.isMain(), stop);
}

void PolicyEvaluator::findPictureWait(const PicturePolicy& policy, bool mayHandleTimeout,
                                      const StopToken& stop)
{
    const bool handlesTimeout = mayHandleTimeout && policy.handlesTimeout();
    const SearchRect desktop = desktopArea();
    const auto isShown = [&] {
        return m_automation
            .FindPicture(desktop.x1, desktop.y1, desktop.x2, desktop.y2, policy.picturePath,
                         kExactColours, policy.similarity(), kScanTopDown)
            .found();
    };
    // The timeout is handled before the picture is tested, so the poll that reaches it
    // handles it even when it also found the picture, and every later poll handles it again.
    const auto afterDelay = [&](long long tries) {
        if (!handlesTimeout || !policy.timeoutReached(tries))
            return true;
        return m_timeouts.handle(policy.scriptPath, stop);
    };
    WaitStatus status(m_state, pictureWaitMessage(policy));
    poll(isShown, policy.waitsForAppearance(), afterDelay, status, stop);
}

void PolicyEvaluator::pictureSearchWait(const PicturePolicy& policy, const StopToken& stop)
{
    std::string bytes;
    const SearchRect desktop = desktopArea();
    const auto isShown = [&] {
        // Read afresh at every poll: the file may be replaced while the wait runs. A file
        // that cannot be read is no picture, so it is never found.
        if (!readWholeFile(policy.picturePath, FileKind::Picture, bytes))
            bytes.clear();
        return m_search
            .find(desktop.x1, desktop.y1, desktop.x2, desktop.y2, bytes,
                  static_cast<double>(policy.tolerance))
            .found();
    };
    WaitStatus status(m_state, pictureWaitMessage(policy));
    poll(isShown, policy.waitsForAppearance(), {}, status, stop);
}

SearchRect PolicyEvaluator::desktopArea() const
{
    return SearchRect::desktop({m_state.screenLeft.load(), m_state.screenTop.load()},
                               m_state.screenWidth.load(), m_state.screenHeight.load());
}

void PolicyEvaluator::poll(const std::function<bool()>& isShown, bool untilShown,
                           const std::function<bool(long long tries)>& afterDelay,
                           WaitStatus& status, const StopToken& stop)
{
    for (long long tries = 1;; ++tries) {
        status.update();
        const bool shown = isShown();
        if (!m_waiter.programDelay(kPicturePollMs, DelayUnit::Millisecond, stop))
            return;
        if (afterDelay && !afterDelay(tries))
            return;
        if (shown == untilShown || stop.stopRequested())
            return;
    }
}

std::optional<WindowInfo> PolicyEvaluator::windowWait(const std::string& durationCell,
                                                      const std::string& policy,
                                                      const CoreMessage& what,
                                                      const WindowFinder& find,
                                                      const StopToken& stop)
{
    PicturePolicy rule;
    if (cellRule::duration(durationCell).policy == PolicyKind::Picture)
        rule = PicturePolicy::read(policy);
    if (!rule.handlesTimeout())
        rule.timeout = static_cast<long long>(m_state.windowWaitSeconds.load()) * 1000;
    WaitStatus status(m_state, what);
    for (long long tries = 0;; ++tries) {
        status.update();
        if (auto window = find())
            return window;
        if (rule.timeoutReached(tries) ||
            !m_waiter.programDelay(kPicturePollMs, DelayUnit::Millisecond, stop))
            return std::nullopt;
    }
}

void PolicyEvaluator::syncWait(PlaybackRun& run, Side, const std::string& policy,
                               const StopToken& stop)
{
    const SyncPolicy sync = SyncPolicy::read(policy);
    if (run.playPosition(sync.watched) >= sync.item)
        return;
    WaitStatus status(m_state, CoreMessage::counting(sync.watched == Side::Mouse
                                                         ? MessageKind::WaitForMouseListRow
                                                         : MessageKind::WaitForKeyboardListRow,
                                                     sync.item));
    // Woken by every change of a play position, which keeps the 100 ms poll as an upper bound.
    run.waitUntil(
        [&] {
            status.update();
            return run.playPosition(sync.watched) >= sync.item;
        },
        stop);
}

} // namespace vorlen

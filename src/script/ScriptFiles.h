#pragma once
#include "ScriptLoader.h"
#include "app/AppState.h"
#include "app/Status.h"

#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlen {

// A recovery script found at start: where it is, the file its rows came from (empty when
// they were in none), when it was written and how many rows each list gets from it.
struct RecoveryScript {
    std::string path;
    std::string sourcePath;
    int64_t writtenAtSecs = 0; // seconds since the epoch
    int mouseRows = 0;
    int keyboardRows = 0;
};

// The script files of one program: the entries of the menu "文件" after their dialogs, the
// loaders of the visible lists and of the hidden policy lists, and the balloon-tip text of the
// two visible lists. Owned by the program's composition root; its destructor stops the
// loaders. The front ends (GUI, command line) call it; it talks back only through AppState.
class ScriptFiles {
public:
    static constexpr const char* kUnsavedTip = QT_TRANSLATE_NOOP("ScriptFiles", "该数据未保存!");
    static constexpr const char* kClosedTip = QT_TRANSLATE_NOOP("ScriptFiles", "无数据！");
    static constexpr const char* kRecoveryScriptName = "Vorlen-recovery.qscr";
    // Beside a recovery script: the path of the file its rows came from.
    static constexpr const char* kRecoverySourceSuffix = ".source";
    static constexpr const char* kScriptSuffix = ".qscr";
    static constexpr unsigned kPrivateMode = 0600;
    // Numbered names tried after the first before a recovery save gives up.
    static constexpr int kMaxRecoveryScripts = 1000;
    // How often an open looks whether its reader is done, handling events in between.
    static constexpr int kOpenPollMs = 5;

    explicit ScriptFiles(AppState& state);
    ScriptFiles(const ScriptFiles&) = delete;
    ScriptFiles& operator=(const ScriptFiles&) = delete;

    // "打开" with a chosen file: `currentScriptPath` := path, both lists emptied and refilled by
    // their loaders (this returns once they run), the path reported and shown as the tips.
    // A file that cannot be read is reported and changes nothing. The file is read and decoded
    // on a thread of its own while this one keeps handling events (the window stays alive
    // through a large file); a second open meanwhile is refused, and so is this one when a
    // replay or a recording started during the wait.
    Status open(const std::string& path);
    // "保存" / "另存为" with a chosen file: writes both lists to it; on success
    // `currentScriptPath` := path, reported and shown as the tips. A failure is reported, the
    // old file and `currentScriptPath` stay as they were.
    Status save(const std::string& path);
    // "关闭": forgets the path, stops a running load, empties `mouseList` and `keyboardList`.
    void close();

    // Ctrl+T, the signals and a lost desktop end the program without asking: rows no file has
    // yet go to a recovery script beside the settings file (the folder is made when missing),
    // readable by the user alone (recorded keys are private), and the log says where. An
    // earlier recovery script is never overwritten: the next free numbered name is taken. The
    // outcome goes to stderr as well (the window may be about to go). Nothing is written when
    // nothing is unsaved.
    Status saveRecoveryScript();
    // The first recovery script's name; later ones add "-2", "-3" and so on before ".qscr".
    std::string recoveryScriptPath() const;
    // The recovery scripts there now, which the next start names in the log.
    std::vector<std::string> existingRecoveryScripts() const;
    // What the recovery script at `path` holds; fails when it cannot be read as a script.
    Status describeRecoveryScript(const std::string& path, RecoveryScript& found) const;
    // Opens the recovery script into the lists as "打开" does, except that the lists stay
    // unsaved and remember the file the rows came from, so "保存" writes there (or asks
    // where, when they came from none). The recovery script is removed once its rows are
    // saved, or when "关闭" or a clean exit leaves nothing unsaved (settleRestoredRecovery).
    Status restoreRecoveryScript(const RecoveryScript& recovery);
    // Removes the recovery script and what is kept beside it.
    void discardRecoveryScript(const std::string& path);
    // Removes a restored recovery script once the lists hold nothing unsaved.
    void settleRestoredRecovery();

    // Fills the hidden policy lists from the file and returns
    // while their loaders run; policyLoadDone() tells when each list is complete. A file that
    // cannot be read fails, and leaves both lists empty with both flags set.
    Status loadScriptIntoPolicyLists(const std::string& path);
    // False from the start of a policy load until its list is complete.
    const LoadDone& policyLoadDone() const { return m_policyLoader.done(); }

    // Waits until the visible lists hold every row of the last "打开"; false when `stop` was
    // requested or the load was stopped or none was started.
    bool waitUntilOpened(const StopToken* stop = nullptr) const;
    // Whether the loaders of later opens and policy loads yield after every row: on for the
    // window, off where no window waits on the load (a headless replay).
    void setYieldPerRow(bool yield);

    // The text of the balloon tips of `mouseList` and `keyboardList`.
    std::string balloonTip() const;

    // Stops every loader (at exit).
    void stop();

private:
    void showTips();
    std::string recoveryScriptPath(int number) const;
    // Writes beside a new recovery script which file its rows came from.
    void keepRecoverySource(const std::string& recoveryPath) const;
    Status readParts(const std::string& path, ScriptParts& parts) const;
    Status readPartsAside(const std::string& path, ScriptParts& parts) const;

    AppState& m_state;
    ScriptLoader m_visibleLoader;
    ScriptLoader m_policyLoader;
    SharedText m_emptyTip;
    std::atomic<bool> m_saving{false};
    std::atomic<bool> m_opening{false};
    // The next load's end leaves the lists unsaved (a restored recovery script).
    std::atomic<bool> m_loadStaysUnsaved{false};
    SharedText m_restoredRecovery; // read by the exit rescue's thread too
};

} // namespace vorlen

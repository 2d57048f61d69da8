#include "ScriptFiles.h"
#include "ScriptFile.h"
#include "app/Delay.h"
#include "app/FileIo.h"
#include "app/FileReader.h"
#include "app/SettingsStore.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace vorlen {

namespace {

// Longer than any path the system takes, so a longer file is no path.
constexpr size_t kMaxSourcePathBytes = 8192;

bool readSourcePath(const std::string& file, std::string& source)
{
    FileReader reader;
    if (!reader.open(file, FileKind::Settings) ||
        !reader.readPrefix(kMaxSourcePathBytes + 1, source))
        return false;
    return !source.empty() && source.size() <= kMaxSourcePathBytes;
}

} // namespace

ScriptFiles::ScriptFiles(AppState& state)
    : m_state(state),
      m_visibleLoader(state.mouseList, state.keyboardList,
                      [this](long long done, long long total) {
                          // (0, 0): the load ended; the lists are the file's.
                          if (done == 0 && total == 0 && !m_loadStaysUnsaved.exchange(false))
                              m_state.unsaved.markSaved();
                          m_state.window.setProgress(done, total);
                      }),
      m_policyLoader(state.policyMouseList, state.policyKeyboardList)
{
    m_emptyTip.set(kUnsavedTip);
}

Status ScriptFiles::readParts(const std::string& path, ScriptParts& parts) const
{
    std::string text;
    int foreignShift = -1;
    Status decoded = decodeScriptFile(path, m_state.scriptKey, text, &foreignShift);
    if (decoded && foreignShift >= 0) {
        CoreMessage message = CoreMessage::about(MessageKind::ForeignKeyScript, path);
        message.number = foreignShift;
        m_state.window.appendLog(message);
    }
    if (decoded)
        parts = splitScriptText(text);
    return decoded;
}

void ScriptFiles::showTips()
{
    if (auto* view = m_state.window.view())
        view->scriptPathChanged();
}

Status ScriptFiles::readPartsAside(const std::string& path, ScriptParts& parts) const
{
    Status read;
    std::atomic<bool> done{false};
    std::thread reader;
    try {
        reader = std::thread([&] {
            read = readParts(path, parts);
            done = true;
        });
    } catch (const std::system_error&) {
        return readParts(path, parts); // no thread to spare: read it here, the slow way
    }
    while (!done.load())
        programDelay(kOpenPollMs, DelayUnit::Millisecond);
    reader.join();
    return read;
}

Status ScriptFiles::open(const std::string& path)
{
    if (m_saving.load())
        return Status::failure("cannot open " + path + " while a save is running");
    if (m_opening.exchange(true))
        return Status::failure("cannot open " + path + " while another file is being opened");
    const auto running = [this] { return !m_state.run.controls().quiet; };
    const bool ranBefore = running();
    ScriptParts parts;
    Status read = readPartsAside(path, parts);
    m_opening = false;
    // The wait let events through: a replay or a recording started meanwhile keeps its lists.
    if (read && !ranBefore && running())
        read = Status::refused(FileRefusal::RunStartedMeanwhile,
                               "not opened: a replay or a recording started meanwhile: " + path);
    if (!read) {
        CoreMessage refused =
            CoreMessage::about(MessageKind::OpenRefused,
                               read.refusal == FileRefusal::SystemError ? read.message : path);
        refused.reason = read.refusal;
        m_state.window.reportStatus(refused);
        return read;
    }
    m_state.currentScriptPath.set(path);
    m_visibleLoader.load(std::move(parts));
    m_state.window.reportStatus(path);
    showTips();
    return read;
}

Status ScriptFiles::save(const std::string& path)
{
    // Serialising lets events through; a save or open started from one of them would write or
    // empty the lists being read. An open lets them through too, and would replace the lists
    // a save started meanwhile writes.
    if (m_opening.load())
        return Status::failure("cannot save " + path + " while a file is being opened");
    if (m_saving.exchange(true))
        return Status::failure("cannot save " + path + " while another save is running");
    const UnsavedChanges::Revisions before = m_state.unsaved.current();
    Status saved = saveScript(m_state, path);
    m_saving = false;
    if (!saved) {
        m_state.window.reportStatus(CoreMessage::about(MessageKind::SaveRefused, saved.message));
        return saved;
    }
    if (!saved.notice.empty())
        m_state.window.appendLog(saved.notice);
    m_state.unsaved.markSaved(before);
    m_state.currentScriptPath.set(path);
    m_state.window.reportStatus(path);
    showTips();
    settleRestoredRecovery();
    return saved;
}

void ScriptFiles::close()
{
    m_state.currentScriptPath.set({});
    m_emptyTip.set(kClosedTip);
    showTips();
    m_visibleLoader.stopAndClear();
    m_state.unsaved.markSaved();
    m_state.window.reportStatus(CoreMessage::stamped(MessageKind::ScriptClosed));
    settleRestoredRecovery();
}

Status ScriptFiles::describeRecoveryScript(const std::string& path, RecoveryScript& found) const
{
    ScriptParts parts;
    Status read = readParts(path, parts);
    if (!read)
        return read;
    found = {};
    found.path = path;
    found.mouseRows = static_cast<int>(splitPartLines(parts.mouse).size());
    found.keyboardRows = static_cast<int>(splitPartLines(parts.keyboard).size());
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (!error)
        found.writtenAtSecs = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::file_clock::to_sys(written).time_since_epoch())
                                  .count();
    std::string source;
    // A path beside the script only names where "保存" writes; it is used only when it is
    // an absolute path of one line.
    if (readSourcePath(path + kRecoverySourceSuffix, source) && source.starts_with('/') &&
        source.find('\n') == std::string::npos)
        found.sourcePath = source;
    return read;
}

Status ScriptFiles::restoreRecoveryScript(const RecoveryScript& recovery)
{
    m_loadStaysUnsaved = true;
    Status opened = open(recovery.path);
    if (!opened) {
        m_loadStaysUnsaved = false;
        return opened;
    }
    m_state.currentScriptPath.set(recovery.sourcePath);
    m_restoredRecovery.set(recovery.path);
    m_state.window.appendLog(CoreMessage::about(MessageKind::RecoveryRestored, recovery.path));
    showTips();
    return opened;
}

void ScriptFiles::discardRecoveryScript(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path + kRecoverySourceSuffix, ignored);
}

void ScriptFiles::settleRestoredRecovery()
{
    const std::string restored = m_restoredRecovery.get();
    if (restored.empty() || m_state.unsaved.hasUnsavedChanges())
        return;
    discardRecoveryScript(restored);
    m_restoredRecovery.set({});
}

std::string ScriptFiles::recoveryScriptPath() const
{
    const std::string settings = m_state.settings.path();
    const size_t slash = settings.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : settings.substr(0, slash);
    return folder + "/" + kRecoveryScriptName;
}

std::string ScriptFiles::recoveryScriptPath(int number) const
{
    std::string path = recoveryScriptPath();
    if (number > 1)
        path.insert(path.size() - std::strlen(kScriptSuffix), "-" + std::to_string(number));
    return path;
}

std::vector<std::string> ScriptFiles::existingRecoveryScripts() const
{
    std::vector<std::string> found;
    for (int number = 1; number <= kMaxRecoveryScripts; ++number) {
        std::string path = recoveryScriptPath(number);
        std::error_code error;
        if (std::filesystem::exists(path, error))
            found.push_back(std::move(path));
    }
    return found;
}

void ScriptFiles::keepRecoverySource(const std::string& recoveryPath) const
{
    const std::string source = m_state.currentScriptPath.get();
    const std::string sourceFile = recoveryPath + kRecoverySourceSuffix;
    std::error_code ignored;
    if (source.empty())
        std::filesystem::remove(sourceFile, ignored);
    else
        (void)writeFileAtomically(sourceFile, source, kPrivateMode);
}

Status ScriptFiles::saveRecoveryScript()
{
    if (!m_state.unsaved.hasUnsavedChanges())
        return Status::success();
    Status saved =
        Status::failure("no free name for a recovery script beside " + recoveryScriptPath());
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(recoveryScriptPath()).parent_path();
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        saved =
            Status::failure("cannot make the folder " + folder.string() + ": " + error.message());
    for (int number = 1; !error && number <= kMaxRecoveryScripts; ++number) {
        const std::string path = recoveryScriptPath(number);
        if (std::filesystem::exists(path, error) || error)
            continue;
        saved = saveScript(m_state, path, kPrivateMode);
        if (saved) {
            keepRecoverySource(path);
            // The new script holds every row of a restored one: one script to offer, not two.
            if (const std::string restored = m_restoredRecovery.get(); !restored.empty()) {
                discardRecoveryScript(restored);
                m_restoredRecovery.set({});
            }
            m_state.window.appendLog(CoreMessage::about(MessageKind::RecoveryKept, path));
            std::fprintf(stderr, "vorlen: the unsaved rows are kept in %s\n", path.c_str());
            return saved;
        }
        break;
    }
    m_state.window.appendLog(CoreMessage::about(MessageKind::RecoveryNotKept, saved.message));
    std::fprintf(stderr, "vorlen: the unsaved rows could not be kept: %s\n", saved.message.c_str());
    return saved;
}

Status ScriptFiles::loadScriptIntoPolicyLists(const std::string& path)
{
    ScriptParts parts;
    Status read = readParts(path, parts);
    // An unreadable file plays as an empty script, so the caller's wait still ends.
    m_policyLoader.load(std::move(parts));
    return read;
}

bool ScriptFiles::waitUntilOpened(const StopToken* stop) const
{
    return m_visibleLoader.waitUntilDone(stop);
}

void ScriptFiles::setYieldPerRow(bool yield)
{
    m_visibleLoader.setYieldPerRow(yield);
    m_policyLoader.setYieldPerRow(yield);
}

std::string ScriptFiles::balloonTip() const
{
    std::string path = m_state.currentScriptPath.get();
    return path.empty() ? m_emptyTip.get() : path;
}

void ScriptFiles::stop()
{
    m_visibleLoader.stop();
    m_policyLoader.stop();
}

} // namespace vorlen

#include "ScriptFiles.h"
#include "ScriptFile.h"
#include "app/Delay.h"
#include "app/SettingsStore.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace vorlen {

ScriptFiles::ScriptFiles(AppState& state)
    : m_state(state), m_visibleLoader(state.mouseList, state.keyboardList,
                                      [&state](long long done, long long total) {
                                          // (0, 0): the load ended; the lists are the file's.
                                          if (done == 0 && total == 0)
                                              state.unsaved.markSaved();
                                          state.window.setProgress(done, total);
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
    if (decoded && foreignShift >= 0)
        m_state.window.appendLog("该脚本由另一密钥写成(移位" + std::to_string(foreignShift) +
                                 ")，已按其读出：" + path);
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
        read = Status::failure("not opened: a replay or a recording started meanwhile: " + path);
    if (!read) {
        m_state.window.reportStatus("打开失败：" + read.message);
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
        m_state.window.reportStatus("保存失败：" + saved.message);
        return saved;
    }
    if (!saved.notice.empty())
        m_state.window.appendLog(saved.notice);
    m_state.unsaved.markSaved(before);
    m_state.currentScriptPath.set(path);
    m_state.window.reportStatus(path);
    showTips();
    return saved;
}

void ScriptFiles::close()
{
    m_state.currentScriptPath.set({});
    m_emptyTip.set(kClosedTip);
    showTips();
    m_visibleLoader.stopAndClear();
    m_state.unsaved.markSaved();
    m_state.window.reportStatus("已关闭 " + clockText());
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
            m_state.window.appendLog("未保存的记录已存入恢复脚本：" + path);
            std::fprintf(stderr, "vorlen: the unsaved rows are kept in %s\n", path.c_str());
            return saved;
        }
        break;
    }
    m_state.window.appendLog("恢复脚本保存失败：" + saved.message);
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

#include "ScriptFiles.h"
#include "ScriptFile.h"
#include "app/SettingsStore.h"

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

Status ScriptFiles::open(const std::string& path)
{
    if (m_saving.load())
        return Status::failure("cannot open " + path + " while a save is running");
    ScriptParts parts;
    Status read = readParts(path, parts);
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
    // empty the lists being read.
    if (m_saving.exchange(true))
        return Status::failure("cannot save " + path + " while another save is running");
    const UnsavedChanges::Revisions before = m_state.unsaved.current();
    Status saved = saveScript(m_state, path);
    m_saving = false;
    if (!saved) {
        m_state.window.reportStatus("保存失败：" + saved.message);
        return saved;
    }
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

Status ScriptFiles::saveRecoveryScript()
{
    if (!m_state.unsaved.hasUnsavedChanges())
        return Status::success();
    const std::string path = recoveryScriptPath();
    Status saved = saveScript(m_state, path, kPrivateMode);
    if (saved)
        m_state.window.appendLog("未保存的记录已存入恢复脚本：" + path);
    else
        m_state.window.appendLog("恢复脚本保存失败：" + saved.message);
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

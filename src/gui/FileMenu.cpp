#include "FileMenu.h"
#include "app/AppState.h"
#include "script/ScriptFiles.h"

#include <QFileDialog>

namespace vorlen {

FileMenu::FileMenu(AppState& state, ScriptFiles& files, std::function<void()> exitProgram,
                   QWidget* parent)
    : QMenu(parent), m_state(state), m_files(files), m_exitProgram(std::move(exitProgram))
{
    setObjectName(QStringLiteral("文件"));
    // The shortcut texts are shown only: the keys belong to the lists and the log box.
    addAction(QStringLiteral("打开\tCtrl+O"), this, &FileMenu::openScript);
    addAction(QStringLiteral("关闭"), this, &FileMenu::closeScript);
    addAction(QStringLiteral("保存\tCtrl+S"), this, &FileMenu::saveScript);
    addAction(QStringLiteral("另存为"), this, &FileMenu::saveScriptAs);
    addAction(QStringLiteral("退出\tCtrl+T"), this, [this] {
        if (m_exitProgram)
            m_exitProgram();
    });
    m_chooser = [this](QWidget*, bool saving) { return chooseFile(saving); };
}

FileMenu::~FileMenu() = default;

bool FileMenu::popUpAt(const QPoint& globalPos)
{
    if (!m_state.mouseCaptureOff.load() || m_state.playbackActive.load())
        return false;
    popup(globalPos);
    return true;
}

QString FileMenu::chooseFile(bool saving)
{
    if (!m_dialog) {
        m_dialog = new QFileDialog(parentWidget());
        m_dialog->setNameFilter(QStringLiteral("(*.qscr)"));
        m_dialog->setDefaultSuffix(QStringLiteral("qscr"));
    }
    m_dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    m_dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return {};
    return m_dialog->selectedFiles().constFirst();
}

void FileMenu::openScript()
{
    const QString path = m_chooser(parentWidget(), false);
    if (path.isEmpty())
        return;
    (void)m_files.open(path.toStdString());
}

void FileMenu::closeScript()
{
    m_files.close();
}

void FileMenu::saveTo(bool alwaysAsk)
{
    std::string path = m_state.currentScriptPath.get();
    if (alwaysAsk || path.empty()) {
        const QString chosen = m_chooser(parentWidget(), true);
        if (chosen.isEmpty())
            return;
        path = chosen.toStdString();
    }
    (void)m_files.save(path);
}

void FileMenu::saveScript()
{
    saveTo(false);
}

void FileMenu::saveScriptAs()
{
    saveTo(true);
}

void FileMenu::setFileChooser(FileChooser chooser)
{
    m_chooser = std::move(chooser);
}

QAction* FileMenu::entry(const QString& text) const
{
    for (QAction* action : actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    return nullptr;
}

} // namespace vorlen

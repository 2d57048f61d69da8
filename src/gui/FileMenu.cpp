#include "FileMenu.h"
#include "app/AppState.h"
#include "chrome/DialogRunner.h"
#include "messages/MessageText.h"
#include "script/ScriptFiles.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vorlen {

FileMenu::FileMenu(AppState& state, ScriptFiles& files, std::function<void()> exitProgram,
                   QWidget* parent)
    : QMenu(parent), m_state(state), m_files(files), m_exitProgram(std::move(exitProgram))
{
    setObjectName(QStringLiteral("fileMenu"));
    // The shortcut texts are shown only: the keys belong to the lists and the log box.
    addAction(tr("打开") + QStringLiteral("\tCtrl+O"), this, &FileMenu::openScript)
        ->setObjectName(QStringLiteral("open"));
    addAction(tr("关闭"), this, &FileMenu::closeScript)->setObjectName(QStringLiteral("close"));
    addAction(tr("保存") + QStringLiteral("\tCtrl+S"), this, &FileMenu::saveScript)
        ->setObjectName(QStringLiteral("save"));
    addAction(tr("另存为"), this, &FileMenu::saveScriptAs)->setObjectName(QStringLiteral("saveAs"));
    addAction(tr("退出") + QStringLiteral("\tCtrl+T"), this, [this] {
        if (m_exitProgram && settleUnsavedChanges())
            m_exitProgram();
    })->setObjectName(QStringLiteral("exit"));
    m_chooser = [this](QWidget*, bool saving) { return chooseFile(saving); };
}

FileMenu::~FileMenu() = default;

bool FileMenu::popUpAt(const QPoint& globalPos)
{
    if (!m_state.run.controls().quiet)
        return false;
    popup(globalPos);
    return true;
}

QString FileMenu::chooseFile(bool saving)
{
    if (!m_dialog) {
        m_dialog = new QFileDialog(parentWidget());
        m_dialog->setNameFilter(scriptFileFilter());
        m_dialog->setDefaultSuffix(QStringLiteral("qscr"));
    }
    m_dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    m_dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (runDialog(*m_dialog) != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return {};
    return m_dialog->selectedFiles().constFirst();
}

FileMenu::SaveChoice FileMenu::askToSave(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, tr("脚本模拟"), tr("列表中有未保存的记录，是否先保存？"),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(tr("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

bool FileMenu::settleUnsavedChanges()
{
    if (!m_state.unsaved.hasUnsavedChanges())
        return true;
    switch (m_saveQuestion(parentWidget())) {
    case SaveChoice::Save:
        return saveTo(false);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void FileMenu::openScript()
{
    if (!settleUnsavedChanges())
        return;
    const QString path = m_chooser(parentWidget(), false);
    if (path.isEmpty())
        return;
    openFile(path.toStdString());
}

bool FileMenu::openFile(const std::string& path)
{
    const Status opened = m_files.open(path);
    // The log has the line; a box makes sure the user sees that nothing was opened.
    if (MainView* view = m_state.window.view(); view && !opened)
        view->showMessage(openFailedTitle().toStdString(),
                          refusalText(opened.refusal, opened.refusal == FileRefusal::SystemError
                                                          ? opened.message
                                                          : path)
                              .toStdString(),
                          MessageIcon::Warning);
    return opened.ok;
}

void FileMenu::closeScript()
{
    if (!settleUnsavedChanges())
        return;
    m_files.close();
}

bool FileMenu::saveTo(bool alwaysAsk)
{
    std::string path = m_state.currentScriptPath.get();
    if (alwaysAsk || path.empty()) {
        const QString chosen = m_chooser(parentWidget(), true);
        if (chosen.isEmpty())
            return false;
        path = chosen.toStdString();
    }
    return m_files.save(path).ok;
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

void FileMenu::setSaveQuestion(SaveQuestion question)
{
    m_saveQuestion = std::move(question);
}

QAction* FileMenu::entry(const char* id) const
{
    for (QAction* action : actions())
        if (action->objectName() == QLatin1String(id))
            return action;
    return nullptr;
}

QString FileMenu::scriptFileFilter()
{
    return tr("脚本文件 (*.qscr)");
}

QString FileMenu::openFailedTitle()
{
    return tr("打开失败");
}

} // namespace vorlen

#pragma once
#include <QMenu>
#include <QPointer>

#include <functional>
#include <string>

class QFileDialog;

namespace vorlen {

class AppState;
class ScriptFiles;

// The menu "文件" of the button of that name: "打开", "关闭", "保存", "另存为", "退出", with
// the common file dialog of the main window. Its entries are also what the Ctrl+O and Ctrl+S
// keys of the lists and the log box run.
class FileMenu : public QMenu {
    Q_OBJECT
public:
    // Asks for a script file: `saving` chooses the save mode. An empty text means cancelled.
    using FileChooser = std::function<QString(QWidget* parent, bool saving)>;
    // The answer to "save the changes first?": 保存 / 不保存 / 取消.
    enum class SaveChoice { Save, Discard, Cancel };
    using SaveQuestion = std::function<SaveChoice(QWidget* parent)>;
    // The file dialogs' filter for script files.
    static QString scriptFileFilter();
    // The title of the box that says a file was not opened.
    static QString openFailedTitle();

    FileMenu(AppState& state, ScriptFiles& files, std::function<void()> exitProgram,
             QWidget* parent);
    ~FileMenu() override;

    // Pops the menu up at the global point, only while the mouse capture is off and no
    // demonstration runs; returns whether it did.
    bool popUpAt(const QPoint& globalPos);

    void openScript();   // "打开"
    void closeScript();  // "关闭"
    void saveScript();   // "保存"
    void saveScriptAs(); // "另存为"
    // Opens the script as "打开" does once its file was chosen; a failure is also shown in a
    // message box. True when the lists are being filled from it.
    bool openFile(const std::string& path);
    // Before the lists are replaced, emptied or the program closed by the user: when they hold
    // unsaved changes, asks whether to save them first. True when the caller may go on (saved,
    // not wanted, or nothing to save); false when the user cancelled or the save failed.
    bool settleUnsavedChanges();

    // Replace the file dialog and the save question (tests).
    void setFileChooser(FileChooser chooser);
    void setSaveQuestion(SaveQuestion question);
    // The entry whose object name is this ASCII id ("open", "close", "save", "saveAs", "exit").
    QAction* entry(const char* id) const;

private:
    QString chooseFile(bool saving);
    static SaveChoice askToSave(QWidget* parent);
    // True when the lists were written.
    bool saveTo(bool alwaysAsk);

    AppState& m_state;
    ScriptFiles& m_files;
    std::function<void()> m_exitProgram;
    FileChooser m_chooser;
    SaveQuestion m_saveQuestion = &FileMenu::askToSave;
    QPointer<QFileDialog> m_dialog; // one dialog, so it keeps the folder between uses
};

} // namespace vorlen

#pragma once
#include <QMenu>
#include <QPointer>

#include <functional>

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

    // Replaces the file dialog (tests).
    void setFileChooser(FileChooser chooser);
    QAction* entry(const QString& text) const;

private:
    QString chooseFile(bool saving);
    void saveTo(bool alwaysAsk);

    AppState& m_state;
    ScriptFiles& m_files;
    std::function<void()> m_exitProgram;
    FileChooser m_chooser;
    QPointer<QFileDialog> m_dialog; // one dialog, so it keeps the folder between uses
};

} // namespace vorlen

#pragma once
#include <QMainWindow>

#include <array>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorlen {

class AppState;
class ReportListView;

// The main window: toolbar buttons, the five report lists, the log box and the status bar,
// laid out at the places the program has always had them. It shows state; the actions
// behind its buttons are connected by the Application.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 467;
    static constexpr int kCreatedHeight = 452;
    static constexpr int kHeight = 422;

    explicit MainWindow(AppState& state, QWidget* parent = nullptr);

    QPushButton* fileButton() const { return m_fileButton; }
    QPushButton* settingsButton() const { return m_settingsButton; }
    QPushButton* runButton(int index) const { return m_runButtons[static_cast<size_t>(index)]; }
    QPushButton* showHideButton() const { return m_showHideButton; }
    QPushButton* labButton() const { return m_labButton; }
    ReportListView* mouseList() const { return m_mouseList; }
    ReportListView* keyboardList() const { return m_keyboardList; }
    ReportListView* subList() const { return m_subList; }
    QPlainTextEdit* logBox() const { return m_logBox; }

    // Re-reads the buttons from MainWindowState (GUI thread).
    void refreshControls();
    void appendLogLine(const QString& line);
    void setStatusText(int field, const QString& text);
    void setProgress(long long done, long long total);
    // The title's marker of rows no file has yet (after a save, an open or any change).
    void refreshUnsavedMarker();
    // The title names the script the lists came from (the file's name), or only the program.
    void showScriptName(const QString& path);
    // The balloon tips of `mouseList` and `keyboardList`.
    void setBalloonTip(const QString& text);

signals:
    void closeRequested();
    void controlsRefreshed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* makeButton(const char* name, const QString& text, QRect place, bool twoState);
    ReportListView* makeList(int listKind, QRect place);

    AppState& m_state;
    QPushButton* m_fileButton;
    QPushButton* m_settingsButton;
    std::array<QPushButton*, 3> m_runButtons{};
    QPushButton* m_showHideButton;
    QPushButton* m_labButton;
    ReportListView* m_mouseList;
    ReportListView* m_subList;
    ReportListView* m_keyboardList;
    ReportListView* m_policyMouseList;
    ReportListView* m_policyKeyboardList;
    QPlainTextEdit* m_logBox;
    std::array<QLabel*, 3> m_statusFields{};
    QProgressBar* m_progress;
};

} // namespace vorlen

#pragma once
#include "app/MainView.h"

#include <QObject>

namespace vorlen {

class MainWindow;

// MainView on widgets. Calls from worker threads are queued onto the GUI thread in the order
// they were made and never wait for it; message boxes asked for by a worker are shown
// without blocking it.
class GuiMainView : public QObject, public MainView {
    Q_OBJECT
public:
    explicit GuiMainView(MainWindow& window);

    void logAppended(const CoreMessage& message) override;
    void statusChanged(int field, const CoreMessage& message) override;
    void controlsChanged() override;
    void progressChanged(long long done, long long total) override;
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    bool confirm(const std::string& title, const std::string& text) override;
    void scriptPathChanged() override;

signals:
    // On the GUI thread, after `currentScriptPath` changed.
    void scriptPathChangedOnGuiThread();

private:
    template <typename F> void onGuiThread(F work);
    void showMessageNow(const QString& title, const QString& text, MessageIcon icon);

    MainWindow& m_window;
};

} // namespace vorlen

#include "GuiMainView.h"
#include "MainWindow.h"

#include <QMessageBox>
#include <QThread>

namespace vorlen {

GuiMainView::GuiMainView(MainWindow& window) : QObject(&window), m_window(window) {}

template <typename F> void GuiMainView::onGuiThread(F work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void GuiMainView::logAppended(const std::string& line)
{
    onGuiThread([this, text = QString::fromStdString(line)] { m_window.appendLogLine(text); });
}

void GuiMainView::statusChanged(int field, const std::string& text)
{
    onGuiThread([this, field, value = QString::fromStdString(text)] {
        m_window.setStatusText(field, value);
    });
}

void GuiMainView::controlsChanged()
{
    onGuiThread([this] { m_window.refreshControls(); });
}

void GuiMainView::progressChanged(long long done, long long total)
{
    onGuiThread([this, done, total] { m_window.setProgress(done, total); });
}

void GuiMainView::showMessageNow(const QString& title, const QString& text, MessageIcon icon)
{
    QMessageBox box(&m_window);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void GuiMainView::showMessage(const std::string& title, const std::string& text, MessageIcon icon)
{
    // Windows message texts carry CR LF; Qt wants LF.
    const QString body =
        QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    onGuiThread(
        [this, t = QString::fromStdString(title), body, icon] { showMessageNow(t, body, icon); });
}

bool GuiMainView::confirm(const std::string& title, const std::string& text)
{
    if (QThread::currentThread() != thread())
        return false; // a worker never waits for the user
    const QString body =
        QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QMessageBox::question(&m_window, QString::fromStdString(title), body,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void GuiMainView::scriptPathChanged()
{
    onGuiThread([this] { emit scriptPathChangedOnGuiThread(); });
}

} // namespace vorlen

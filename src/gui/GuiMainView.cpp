#include "GuiMainView.h"
#include "MainWindow.h"
#include "messages/MessageText.h"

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

// Rendered on the GUI thread, in the language its translators give.
void GuiMainView::logAppended(const CoreMessage& message)
{
    onGuiThread([this, message] { m_window.appendLogLine(messageText(message)); });
}

void GuiMainView::statusChanged(int field, const CoreMessage& message)
{
    onGuiThread([this, field, message] { m_window.setStatusText(field, messageText(message)); });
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

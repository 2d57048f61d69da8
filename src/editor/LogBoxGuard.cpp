#include "LogBoxGuard.h"

#include <QKeyEvent>

namespace vorlen {

namespace {

bool editsText(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    for (const auto sequence :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (key->matches(sequence))
            return true;
    const auto held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = key->text();
    return held == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

LogBoxGuard::LogBoxGuard(QObject* logBox, std::function<void(EditorCommand)> run, QObject* parent)
    : QObject(parent), m_run(std::move(run))
{
    logBox->installEventFilter(this);
}

bool LogBoxGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const EditorCommand command = logBoxKeyCommand(key->key(), key->modifiers());
        if (command != EditorCommand::None) {
            // Claim the key so no window shortcut takes it, then act on the press itself.
            event->accept();
            if (event->type() == QEvent::KeyPress && m_run)
                m_run(command);
            return true;
        }
        if (event->type() == QEvent::KeyPress && editsText(key))
            return true;
        break;
    }
    case QEvent::InputMethod:
        return true; // text composed by an input method is typing too
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorlen

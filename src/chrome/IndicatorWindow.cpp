/*
 * Builds a small fixed-size tool window at position (0, 0) that stays on top. Its child label is
 * the sole holder of the text, so reading and setting both go straight to it.
 */
#include "IndicatorWindow.h"

#include "app/MainWindowState.h"
#include "app/ShownText.h"

#include <QLabel>

namespace vorlen {

IndicatorWindow::IndicatorWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("indicatorWindow"));
    setFixedSize(65, 18);
    m_label = new QLabel(shownText("RunState", kIdleIndicatorText), this);
    m_label->setObjectName(QStringLiteral("indicatorLabel"));
    m_label->setGeometry(2, 0, 64, 16);
    move(0, 0);
}

QString IndicatorWindow::text() const
{
    return m_label->text();
}

void IndicatorWindow::setText(const QString& text)
{
    m_label->setText(text);
}

} // namespace vorlen

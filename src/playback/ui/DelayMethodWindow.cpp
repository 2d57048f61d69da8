#include "DelayMethodWindow.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "chrome/ToolWindowBackground.h"

#include <QRadioButton>

namespace vorlen {

namespace {

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption, int y)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromUtf8(name));
    radio->setGeometry(16, y, 184, 16);
    return radio;
}

} // namespace

DelayMethodWindow::DelayMethodWindow(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(state),
      m_system(makeRadio(this, "单选框1", tr("系统延时(占用资源占用CPU)"), 8)),
      m_program(makeRadio(this, "单选框2", tr("程序延时(不占用资源占用CPU)"), 32))
{
    setObjectName(QStringLiteral("延时方式"));
    setWindowTitle(tr("延时方式"));
    setFixedSize(kWidth, kHeight);
    applySkinToToolWindow(this, m_state.menu.skin.load());
    connect(m_system, &QRadioButton::clicked, this,
            [this] { setDelayMode(m_state, DelayMode::System); });
    connect(m_program, &QRadioButton::clicked, this,
            [this] { setDelayMode(m_state, DelayMode::Program); });
    refresh();
}

void DelayMethodWindow::refresh()
{
    // Any other stored mode sleeps like the system delay but shows the program delay.
    if (m_state.delayMode.load() == DelayMode::System)
        m_system->setChecked(true);
    else
        m_program->setChecked(true);
}

} // namespace vorlen

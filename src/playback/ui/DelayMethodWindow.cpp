#include "DelayMethodWindow.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "chrome/ToolWindowBackground.h"

#include "app/PlaySpeed.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <limits>

namespace vorlen {

namespace {

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption, int y)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromUtf8(name));
    radio->setGeometry(16, y, 184, 16);
    return radio;
}

// A caption on the left of a box at height y.
template <typename Box>
Box* makeBox(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(x, y, 36, 20);
    auto* box = new Box(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x + 36, y, 62, 20);
    return box;
}

} // namespace

DelayMethodWindow::DelayMethodWindow(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(state),
      m_system(makeRadio(this, "systemDelay", tr("系统延时(占用资源占用CPU)"), 8)),
      m_program(makeRadio(this, "programDelay", tr("程序延时(不占用资源占用CPU)"), 32)),
      m_speed(makeBox<QDoubleSpinBox>(this, "speed", tr("速度"), 8, 58)),
      m_loopPasses(makeBox<QSpinBox>(this, "loopPasses", tr("循环"), 112, 58))
{
    m_speed->setRange(kMinPlaySpeed, kMaxPlaySpeed);
    m_speed->setDecimals(2);
    m_speed->setSingleStep(0.1);
    m_speed->setToolTip(tr("回放速度：录制的时长除以它"));
    m_loopPasses->setRange(0, std::numeric_limits<int>::max());
    m_loopPasses->setSpecialValueText(tr("不限"));
    m_loopPasses->setSuffix(tr(" 遍"));
    m_loopPasses->setToolTip(tr("循环演示的遍数，0 为直到停止"));
    setObjectName(QStringLiteral("delayMethodWindow"));
    setWindowTitle(tr("延时方式"));
    setFixedSize(kWidth, kHeight);
    applySkinToToolWindow(this, m_state.menu.skin.load());
    connect(m_system, &QRadioButton::clicked, this,
            [this] { setDelayMode(m_state, DelayMode::System); });
    connect(m_program, &QRadioButton::clicked, this,
            [this] { setDelayMode(m_state, DelayMode::Program); });
    refresh();
    // Connected after refresh, so showing the stored values writes nothing.
    connect(m_speed, &QDoubleSpinBox::valueChanged, this, [this](double speed) {
        setPlaySpeed(m_state, speed);
        emit playChoicesChanged();
    });
    connect(m_loopPasses, &QSpinBox::valueChanged, this, [this](int passes) {
        setLoopPasses(m_state, passes);
        emit playChoicesChanged();
    });
}

void DelayMethodWindow::refresh()
{
    // Any other stored mode sleeps like the system delay but shows the program delay.
    if (m_state.delayMode.load() == DelayMode::System)
        m_system->setChecked(true);
    else
        m_program->setChecked(true);
    const QSignalBlocker speedQuiet(m_speed);
    const QSignalBlocker passesQuiet(m_loopPasses);
    m_speed->setValue(m_state.playSpeed.load());
    m_loopPasses->setValue(m_state.loopPasses.load());
}

} // namespace vorlen

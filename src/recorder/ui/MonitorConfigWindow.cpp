#include "MonitorConfigWindow.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "chrome/ToolWindowBackground.h"

#include <QCheckBox>

namespace vorlen {

namespace {

struct BoxPlace {
    const char* name;
    const char* caption;
    int x;
    int y;
    int width;
};

// By `monitorFlags` index; the control names follow the designer's numbering, not the flags.
constexpr std::array<BoxPlace, kMonitorFlagCount> kBoxes = std::to_array<BoxPlace>({
    {"选择框1", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标静止"), 8, 8, 72},
    {"选择框2", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标移动轨迹"), 112, 8, 96},
    {"选择框3", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标左键按下"), 8, 32, 96},
    {"选择框4", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标左键放开"), 112, 32, 96},
    {"选择框6", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标右键按下"), 8, 56, 96},
    {"选择框5", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标右键放开"), 112, 56, 96},
    {"选择框8", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标中键按下"), 8, 80, 96},
    {"选择框7", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "鼠标中键放开"), 112, 80, 96},
    {"选择框9", QT_TRANSLATE_NOOP("vorlen::MonitorConfigWindow", "键盘监视"), 8, 104, 72},
});

constexpr int kBoxHeight = 16;

} // namespace

MonitorConfigWindow::MonitorConfigWindow(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_state(state)
{
    setObjectName(QStringLiteral("monitorConfigWindow"));
    setWindowTitle(tr("监视配置"));
    setFixedSize(kWidth, kHeight);
    applySkinToToolWindow(this, m_state.menu.skin.load());
    for (int i = 0; i < static_cast<int>(kBoxes.size()); ++i) {
        const BoxPlace& place = kBoxes[i];
        auto* box = new QCheckBox(tr(place.caption), this);
        box->setObjectName(QString::fromUtf8(place.name));
        box->setGeometry(place.x, place.y, place.width, kBoxHeight);
        connect(box, &QCheckBox::clicked, this,
                [this, i](bool checked) { setMonitorFlag(m_state, i, checked); });
        m_boxes[i] = box;
    }
    refresh();
}

void MonitorConfigWindow::refresh()
{
    for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i)
        m_boxes[i]->setChecked(m_state.monitorFlags[i].load());
}

} // namespace vorlen

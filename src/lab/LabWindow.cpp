#include "LabWindow.h"
#include "app/RowFormat.h"
#include "chrome/ToolWindowBackground.h"
#include "lab/core/PictureFiles.h"
#include "lab/core/PolicyComposer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTimer>

namespace vorlen {

namespace {

constexpr int kTabBarHeight = 22;
constexpr int kMenuSettleMs = 200;

template <class T> T* place(QWidget* parent, const char* name, QRect geometry)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* widget = place<QLabel>(parent, name, geometry);
    widget->setText(text);
    return widget;
}

QLabel* link(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* widget = place<QLabel>(parent, name, geometry);
    widget->setTextFormat(Qt::RichText);
    widget->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* widget = place<QPushButton>(parent, name, geometry);
    widget->setText(text);
    return widget;
}

std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

QPixmap pictureOf(const QByteArray& bytes)
{
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    return pixmap;
}

} // namespace

LabWindow::LabWindow(CurrentPolicy& current, LabServices services, int skinIndex, QWidget* parent)
    : QWidget(parent), m_current(current), m_services(std::move(services))
{
    setWindowTitle(tr("实验室 - 策略延迟"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(kWidth, kHeight);
    applySkinToLab(this, skinIndex);

    m_policyBox = place<QPlainTextEdit>(this, "policyBox", {-1, 0, 408, 48});
    // Only the lab's own operations write the policy text.
    m_policyBox->setReadOnly(true);
    m_policyBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_policyBox->setMouseTracking(true);
    m_policyBox->viewport()->setMouseTracking(true);
    m_policyBox->viewport()->installEventFilter(this);
    label(this, "policyNameLabel", {5, 56, 51, 16}, tr("策略名："));
    m_prefix = label(this, "policyNamePrefix", {54, 56, 26, 16},
                     QString::fromUtf8(kPicturePolicyNamePrefix.data()));
    m_name = place<QLineEdit>(this, "policyName", {84, 54, 102, 22});
    connect(button(this, "generatePolicy", {192, 54, 88, 22}, tr("生成使用策略")),
            &QPushButton::clicked, this, &LabWindow::generatePolicy);
    m_currentLink = link(this, "currentPolicyLink", {288, 57, 112, 16}, tr("当前无策略使用"));
    connect(m_currentLink, &QLabel::linkActivated, this, &LabWindow::recallPolicy);

    // The tab control: a strip of three tabs over three pages that share its area, so each
    // page places its controls in the tab control's own coordinates.
    auto* tabArea = place<QWidget>(this, "policyTabs", {-1, 80, 409, 98});
    tabArea->setMouseTracking(true);
    tabArea->installEventFilter(this);
    const char* captions[] = {QT_TRANSLATE_NOOP("vorlen::LabWindow", "图片策略"),
                              QT_TRANSLATE_NOOP("vorlen::LabWindow", "鼠键同步"),
                              QT_TRANSLATE_NOOP("vorlen::LabWindow", "超时处理")};
    for (int i = 0; i < 3; ++i) {
        m_pages[i] = place<QWidget>(tabArea, captions[i], {0, 0, 409, 98});
        m_pages[i]->setMouseTracking(true);
        m_pages[i]->installEventFilter(this);
    }
    buildPictureTab(m_pages[0]);
    buildSyncTab(m_pages[1]);
    buildTimeoutTab(m_pages[2]);
    m_tabs = place<QTabBar>(tabArea, "tabs", {0, 0, 409, kTabBarHeight});
    for (const char* caption : captions)
        m_tabs->addTab(tr(caption));
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int index) { setTab(static_cast<LabTab>(index)); });

    m_previewLink = link(this, "previewLink", {347, 156, 56, 16}, tr("预览策略"));
    connect(m_previewLink, &QLabel::linkActivated, this, &LabWindow::previewPolicy);
    m_enlarged = place<QLabel>(this, "enlargedPicture", {280, -1, 128, 129});
    m_enlarged->setAlignment(Qt::AlignCenter); // a picture of another shape keeps it
    m_enlarged->hide();
    setTab(LabTab::Picture);
}

void LabWindow::buildPictureTab(QWidget* page)
{
    m_thumbnail = place<QLabel>(page, "thumbnail", {-1, 22, 64, 43});
    m_thumbnail->setScaledContents(true);
    m_thumbnail->setFrameShape(QFrame::Box);
    m_thumbnail->setMouseTracking(true);
    m_thumbnail->installEventFilter(this);
    m_pictureMenu = new QMenu(this);
    // The screen is grabbed once the menu has gone and the windows under it have painted
    // again, so the capture shows the desktop, not the menu that asked for it.
    m_pictureMenu->addAction(tr("截图"), this, [this] {
        QTimer::singleShot(kMenuSettleMs, this, &LabWindow::captureScreen);
    });
    m_pictureMenu->addAction(tr("取剪辑版图片"), this, &LabWindow::takeClipboardPicture);
    m_pictureMenu->addAction(tr("保存"), this, &LabWindow::savePicture);

    label(page, "picturePathLabel", {72, 30, 88, 16}, tr("本地图片路径："));
    m_picturePath = place<QLineEdit>(page, "picturePath", {160, 26, 193, 22});
    connect(button(page, "browsePicture", {356, 26, 44, 22}, tr("浏览")), &QPushButton::clicked,
            this, [this] {
                const QString path = m_services.openPicture ? m_services.openPicture() : QString();
                if (!path.isEmpty())
                    m_picturePath->setText(path);
            });
    m_appear = place<QRadioButton>(page, "waitToAppear", {70, 53, 168, 16});
    m_appear->setText(tr("在该图片未出现前一直等待"));
    m_appear->setChecked(true);
    place<QRadioButton>(page, "waitToVanish", {237, 53, 168, 16})
        ->setText(tr("在该图片未消失前一直等待"));
    label(page, "toleranceLabel", {8, 73, 56, 16}, tr("识图误差："));
    m_tolerance = place<QLineEdit>(page, "tolerance", {69, 73, 44, 16});
    m_timeoutBox = place<QCheckBox>(page, "timeoutCheck", {120, 74, 72, 16});
    m_timeoutBox->setText(tr("超时处理"));
    connect(m_timeoutBox, &QCheckBox::clicked, this, &LabWindow::tickTimeout);
    label(page, "timeoutLabel", {192, 73, 56, 16}, tr("超时时间："));
    m_timeout = place<QLineEdit>(page, "timeout", {256, 73, 56, 16});
    label(page, "timeoutUnit", {315, 73, 21, 16}, QStringLiteral("ms"));
}

void LabWindow::buildSyncTab(QWidget* page)
{
    m_mouse = place<QRadioButton>(page, "syncMouse", {64, 32, 128, 16});
    m_mouse->setText(tr("等待鼠标操作到某项"));
    m_mouse->setChecked(true);
    place<QRadioButton>(page, "syncKeyboard", {208, 32, 128, 16})
        ->setText(tr("等待键盘操作到某项"));
    label(page, "syncItemLabel", {144, 64, 40, 16}, tr("某项："));
    m_item = place<QLineEdit>(page, "syncItem", {184, 60, 40, 22});
}

void LabWindow::buildTimeoutTab(QWidget* page)
{
    label(page, "syncHint", {9, 32, 344, 16},
          tr("请输入qscr文件路径，一旦超时，将执行该文件里的操作数据"));
    m_script = place<QLineEdit>(page, "syncScript", {33, 60, 296, 22});
    connect(button(page, "browseScript", {333, 60, 44, 22}, tr("浏览")), &QPushButton::clicked,
            this, [this] {
                const QString path = m_services.openScript ? m_services.openScript() : QString();
                if (!path.isEmpty())
                    m_script->setText(path);
            });
}

LabForm LabWindow::form() const
{
    LabForm form;
    form.tab = static_cast<LabTab>(m_tabs->currentIndex());
    form.picturePath = text(m_picturePath);
    form.waitForAppearance = m_appear->isChecked();
    form.tolerance = text(m_tolerance);
    form.handleTimeout = m_timeoutBox->isChecked();
    form.timeout = text(m_timeout);
    form.waitForMouse = m_mouse->isChecked();
    form.item = text(m_item);
    form.timeoutScript = text(m_script);
    form.name = text(m_name);
    form.namePrefix = m_prefix->text().toStdString();
    return form;
}

void LabWindow::previewPolicy()
{
    m_policyBox->setPlainText(QString::fromStdString(PolicyComposer::preview(form())));
}

void LabWindow::generatePolicy()
{
    previewPolicy();
    const std::optional<CurrentPolicy> policy = PolicyComposer::generate(form());
    if (!policy) {
        if (m_services.showError)
            m_services.showError(tr("策略或策略名为空，无法生成！"));
        return;
    }
    m_current = *policy;
    m_currentLink->setText(
        QStringLiteral("<a href=\"#\">%1</a>").arg(m_name->text().toHtmlEscaped()));
}

void LabWindow::recallPolicy()
{
    m_policyBox->setPlainText(QString::fromStdString(m_current.text));
}

void LabWindow::setTab(LabTab tab)
{
    const int index = static_cast<int>(tab);
    if (m_tabs->currentIndex() != index) {
        m_tabs->setCurrentIndex(index); // comes back here through currentChanged
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_pages[i]->setVisible(i == index);
    m_previewLink->setVisible(PolicyComposer::previewLinkShown(tab));
    m_prefix->setText(QString::fromStdString(
        PolicyComposer::prefixAfterTabChange(tab, m_prefix->text().toStdString())));
}

void LabWindow::tickTimeout(bool checked)
{
    if (!checked || !m_services.logText || !m_services.reportStatus)
        return;
    const std::string tip = timeoutTip().toStdString();
    if (PolicyComposer::timeoutTipNeeded(m_services.logText(), tip))
        m_services.reportStatus(tip);
}

void LabWindow::setPicture(const QByteArray& bytes)
{
    m_picture = bytes;
    const QPixmap pixmap = pictureOf(bytes);
    m_thumbnail->setPixmap(pixmap);
    m_enlarged->setPixmap(pixmap.isNull()
                              ? pixmap
                              : pixmap.scaled(m_enlarged->contentsRect().size(),
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void LabWindow::captureScreen()
{
    const QByteArray capture = m_services.captureScreen ? m_services.captureScreen() : QByteArray();
    setPicture(PictureFiles::normalise(capture));
}

void LabWindow::takeClipboardPicture()
{
    const QImage image = QApplication::clipboard()->image();
    setPicture(image.isNull() ? QByteArray() : PictureFiles::fromClipboardImage(image));
}

void LabWindow::savePicture()
{
    const QString path = m_services.savePicture ? m_services.savePicture() : QString();
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(m_picture) == m_picture.size() &&
        file.commit())
        m_picturePath->setText(path);
    else if (m_services.showError)
        m_services.showError(tr("图片保存失败：%1").arg(file.errorString()));
}

bool LabWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_thumbnail && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_pictureMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if (watched == m_thumbnail && event->type() == QEvent::Leave)
        m_enlarged->hide();
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_thumbnail) {
            if (!m_picture.isEmpty())
                m_enlarged->show();
            // Taken here: passed on, the move would reach the tab page under the thumbnail,
            // which hides the preview again.
            return true;
        }
        // Over the tab control or the policy text the preview goes away.
        m_enlarged->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void LabWindow::leaveEvent(QEvent* event)
{
    // The pointer can leave the window from the thumbnail without a move inside it.
    m_enlarged->hide();
    QWidget::leaveEvent(event);
}

void LabWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QRect thumbnail(m_thumbnail->mapTo(this, QPoint(0, 0)), m_thumbnail->size());
    if (!m_picture.isEmpty() && !thumbnail.contains(event->position().toPoint()))
        m_enlarged->hide();
    QWidget::mouseMoveEvent(event);
}

QString LabWindow::timeoutTip()
{
    return tr("小提示：如果在超时处理的操作数据中还有一个超时处理，则次超时处理将会被无视掉！");
}

} // namespace vorlen

#include "MainWindow.h"
#include "app/AppState.h"
#include "app/ShownText.h"
#include "editor/ReportListView.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

static void initIconResource()
{
    Q_INIT_RESOURCE(vorlen_gui);
}

namespace vorlen {

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    showScriptName({});
    initIconResource();
    setWindowIcon(QIcon(QStringLiteral(":/icons/vorlen.png")));
    setObjectName(QStringLiteral("mainWindow"));
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_fileButton = makeButton("fileButton", tr("文件"), {0, 0, 41, 24}, false);
    m_settingsButton = makeButton("settingsButton", tr("设置"), {40, 0, 41, 24}, false);
    // Their captions follow the run state (refreshControls).
    m_runButtons[0] = makeButton("monitorButton", {}, {80, 0, 62, 24}, true);
    m_runButtons[1] = makeButton("demoButton", {}, {142, 0, 62, 24}, true);
    m_runButtons[2] = makeButton("loopButton", {}, {204, 0, 85, 24}, true);
    m_showHideButton = makeButton("showHideButton", tr("显示/隐藏(F4)"), {288, 0, 87, 24}, false);
    m_labButton = makeButton("labButton", tr("实验室"), {400, 0, 61, 24}, false);

    m_mouseList = makeList(static_cast<int>(ListKind::Mouse), {-1, 24, 232, 348});
    m_subList = makeList(static_cast<int>(ListKind::Sub), {-1, 64, 232, 348});
    m_keyboardList = makeList(static_cast<int>(ListKind::Keyboard), {230, 24, 232, 216});
    m_policyMouseList = makeList(static_cast<int>(ListKind::PolicyMouse), {400, 240, 32, 32});
    m_policyKeyboardList = makeList(static_cast<int>(ListKind::PolicyKeyboard), {432, 240, 32, 32});
    m_policyMouseList->hide();
    m_policyKeyboardList->hide();
    m_subList->hide();

    m_logBox = new QPlainTextEdit(tr("接收调试数据"), central);
    m_logBox->setObjectName(QStringLiteral("logBox"));
    m_logBox->setGeometry(233, 242, 226, 128);
    m_logBox->setFont(QFont(QStringLiteral("微软雅黑"), 9));

    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    for (size_t i = 0; i < m_statusFields.size(); ++i) {
        m_statusFields[i] = new QLabel(bar);
        m_statusFields[i]->setObjectName(QStringLiteral("statusField%1").arg(i + 1));
        bar->addWidget(m_statusFields[i], i == 0 ? 2 : 1);
    }
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setMaximumWidth(120);
    m_progress->setTextVisible(false);
    m_progress->hide();
    bar->addPermanentWidget(m_progress);

    for (ReportListView* list : {m_mouseList, m_keyboardList}) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &MainWindow::refreshUnsavedMarker);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::refreshUnsavedMarker);
        connect(model, &QAbstractItemModel::dataChanged, this, &MainWindow::refreshUnsavedMarker);
        connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::refreshUnsavedMarker);
    }

    resize(kWidth, kCreatedHeight);
    refreshControls();
}

void MainWindow::showScriptName(const QString& path)
{
    // "[*]" shows the unsaved-changes marker and nothing else.
    const QString program = tr("脚本模拟 - 纯前台 Vorlen 2017.7-8");
    setWindowTitle(path.isEmpty()
                       ? program + QStringLiteral("[*]")
                       : QFileInfo(path).fileName() + QStringLiteral("[*] - ") + program);
}

QPushButton* MainWindow::makeButton(const char* name, const QString& text, QRect place,
                                    bool twoState)
{
    auto* button = new QPushButton(text, centralWidget());
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->setCheckable(twoState);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

ReportListView* MainWindow::makeList(int listKind, QRect place)
{
    const auto kind = static_cast<ListKind>(listKind);
    auto* list = new ReportListView(m_state.list(kind), centralWidget());
    list->setObjectName(QString::fromUtf8(controlName(kind)));
    list->setGeometry(place);
    return list;
}

void MainWindow::refreshControls()
{
    const RunControls controls = m_state.run.controls();
    for (size_t i = 0; i < kRunButtonCount; ++i) {
        const auto which = static_cast<Button>(i);
        const ButtonState& button = controls.button(which);
        QPushButton* widget = m_runButtons[i];
        widget->setText(shownText("RunState", runButtonCaption(which, button.running)));
        widget->setEnabled(button.enabled);
        widget->setChecked(button.down);
    }
    emit controlsRefreshed();
}

void MainWindow::appendLogLine(const QString& line)
{
    m_logBox->appendPlainText(line);
}

void MainWindow::setStatusText(int field, const QString& text)
{
    if (field >= 0 && field < static_cast<int>(m_statusFields.size()))
        m_statusFields[static_cast<size_t>(field)]->setText(text);
}

void MainWindow::setProgress(long long done, long long total)
{
    if (total <= 0) {
        m_progress->hide();
        refreshUnsavedMarker(); // a load that ended leaves the lists as its file has them
        return;
    }
    // QProgressBar counts in int; scale large totals down.
    const double share = static_cast<double>(done) / static_cast<double>(total);
    m_progress->setRange(0, 1000);
    m_progress->setValue(static_cast<int>(share * 1000.0));
    m_progress->show();
}

void MainWindow::refreshUnsavedMarker()
{
    setWindowModified(m_state.unsaved.hasUnsavedChanges());
}

void MainWindow::setBalloonTip(const QString& text)
{
    m_mouseList->setToolTip(text);
    m_keyboardList->setToolTip(text);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing ends the program through the one exit path, which decides what happens next.
    event->ignore();
    emit closeRequested();
}

} // namespace vorlen

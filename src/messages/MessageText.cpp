#include "MessageText.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace vorlen {
namespace {

constexpr const char* kContext = "CoreMessage";

// One source text per kind, in the order of MessageKind; %1 and %2 are the arguments the
// kind names in its comment, then the time where the kind shows it.
constexpr std::array<std::pair<MessageKind, const char*>, 38> kTexts{{
    {MessageKind::Text, "%1"},
    {MessageKind::Demonstrating, QT_TRANSLATE_NOOP("CoreMessage", "演示中")},
    {MessageKind::LoopDemonstrating, QT_TRANSLATE_NOOP("CoreMessage", "循环播放中")},
    {MessageKind::DemoStarted, QT_TRANSLATE_NOOP("CoreMessage", "开始演示 %1")},
    {MessageKind::DemoThreadFailed,
     QT_TRANSLATE_NOOP("CoreMessage", "无法启动演示线程(%1)，演示已中断")},
    {MessageKind::DemoInterrupted, QT_TRANSLATE_NOOP("CoreMessage", "已中断演示 %1")},
    {MessageKind::DemoExecuted, QT_TRANSLATE_NOOP("CoreMessage", "演示已执行 %1")},
    {MessageKind::MouseListPlayed, QT_TRANSLATE_NOOP("CoreMessage", "鼠标演示完毕 %1")},
    {MessageKind::KeyboardListPlayed, QT_TRANSLATE_NOOP("CoreMessage", "键盘演示完毕 %1")},
    {MessageKind::OwnHotkeyWithheld,
     QT_TRANSLATE_NOOP("CoreMessage", "未模拟本程序的热键(虚拟键码 %1) %2")},
    {MessageKind::KeyNotInjected, QT_TRANSLATE_NOOP("CoreMessage", "无法模拟按键(虚拟键码 %1) %2")},
    {MessageKind::Recording, QT_TRANSLATE_NOOP("CoreMessage", "录制中")},
    {MessageKind::MonitorStarted, QT_TRANSLATE_NOOP("CoreMessage", "开始监视 %1")},
    {MessageKind::CaptureUnavailable, QT_TRANSLATE_NOOP("CoreMessage", "录制不可用：%1")},
    {MessageKind::NoMonitorTypes,
     QT_TRANSLATE_NOOP("CoreMessage",
                       "未选择任何监视类型，只会录制静止和空闲：请在 设置 → 监视类型 中勾选")},
    {MessageKind::MonitorStopped, QT_TRANSLATE_NOOP("CoreMessage", "已停止监视 %1")},
    {MessageKind::UnmappedKeysSkipped, QT_TRANSLATE_NOOP("CoreMessage", "未录制的无键码按键: %1")},
    {MessageKind::KeysPassed, QT_TRANSLATE_NOOP("CoreMessage", "已捕获放行：%1")},
    {MessageKind::ForeignKeyScript,
     QT_TRANSLATE_NOOP("CoreMessage", "该脚本由另一密钥写成(移位%1)，已按其读出：%2")},
    {MessageKind::OpenRefused, QT_TRANSLATE_NOOP("CoreMessage", "打开失败：%1")},
    {MessageKind::SaveRefused, QT_TRANSLATE_NOOP("CoreMessage", "保存失败：%1")},
    {MessageKind::ScriptClosed, QT_TRANSLATE_NOOP("CoreMessage", "已关闭 %1")},
    {MessageKind::RecoveryRestored, QT_TRANSLATE_NOOP("CoreMessage", "已恢复未保存的记录：%1")},
    {MessageKind::RecoveryKept, QT_TRANSLATE_NOOP("CoreMessage", "未保存的记录已存入恢复脚本：%1")},
    {MessageKind::RecoveryNotKept, QT_TRANSLATE_NOOP("CoreMessage", "恢复脚本保存失败：%1")},
    {MessageKind::WaitForPictureToAppear, QT_TRANSLATE_NOOP("CoreMessage", "等待图片出现：%1")},
    {MessageKind::WaitForPictureToVanish, QT_TRANSLATE_NOOP("CoreMessage", "等待图片消失：%1")},
    {MessageKind::WaitForMouseListRow, QT_TRANSLATE_NOOP("CoreMessage", "等待鼠标列表到第 %1 行")},
    {MessageKind::WaitForKeyboardListRow,
     QT_TRANSLATE_NOOP("CoreMessage", "等待键盘列表到第 %1 行")},
    {MessageKind::TimeoutHandling, QT_TRANSLATE_NOOP("CoreMessage", "超时处理 %1")},
    {MessageKind::WaitForWindow, QT_TRANSLATE_NOOP("CoreMessage", "等待窗口出现：%1")},
    {MessageKind::WindowNotFound,
     QT_TRANSLATE_NOOP("CoreMessage", "未找到窗口 %1，在录制位置演示 %2")},
    {MessageKind::FilterLoading, QT_TRANSLATE_NOOP("CoreMessage", "正在加载... %1")},
    {MessageKind::FilterLoaded, QT_TRANSLATE_NOOP("CoreMessage", "数据 %1 加载完毕！%2")},
    {MessageKind::Filtering, QT_TRANSLATE_NOOP("CoreMessage", "正在过滤... %1")},
    {MessageKind::Filtered, QT_TRANSLATE_NOOP("CoreMessage", "数据 %1 已过滤！%2")},
    {MessageKind::ReleaseGuardOff,
     QT_TRANSLATE_NOOP(
         "CoreMessage",
         "松开保护未启动(%1)：本程序在演示中被强行结束时，按下的键和鼠标键会保持按下")},
    {MessageKind::WaylandSession,
     QT_TRANSLATE_NOOP(
         "CoreMessage",
         "这是Wayland会话：只能录制和演示X11窗口(XWayland)的输入，Wayland窗口收不到也录不到")},
}};

static_assert(kTexts.size() == static_cast<size_t>(MessageKind::WaylandSession) + 1,
              "a text for every kind");

// Why a file was refused, with %1 the path, or the system's reason as it is.
constexpr std::array<std::pair<FileRefusal, const char*>, 4> kRefusals{{
    {FileRefusal::SystemError, "%1"},
    {FileRefusal::EmptyFile, QT_TRANSLATE_NOOP("CoreMessage", "%1 是空文件，不是脚本")},
    {FileRefusal::NotAScript,
     QT_TRANSLATE_NOOP("CoreMessage", "%1 不是脚本(没有鼠标和键盘两部分)")},
    {FileRefusal::RunStartedMeanwhile,
     QT_TRANSLATE_NOOP("CoreMessage", "读取期间开始了演示或录制，未打开 %1")},
}};

template <typename Table, typename Key> QString sourceOf(const Table& table, Key key)
{
    for (const auto& [k, text] : table)
        if (k == key)
            return text[0] == '%' ? QString::fromUtf8(text)
                                  : QCoreApplication::translate(kContext, text);
    return QStringLiteral("%1");
}

QString subjectText(const CoreMessage& message)
{
    const QString subject = QString::fromStdString(message.subject);
    switch (message.kind) {
    case MessageKind::OpenRefused:
    case MessageKind::SaveRefused:
        return refusalText(message.reason, message.subject);
    default:
        return subject;
    }
}

// The arguments of the kind, in the order its text numbers them.
QString withArguments(const CoreMessage& message, const QString& text)
{
    const QString clock = QString::fromStdString(message.clock);
    const QString number = QString::number(message.number);
    switch (message.kind) {
    case MessageKind::OwnHotkeyWithheld:
    case MessageKind::KeyNotInjected:
        return text.arg(number, clock);
    case MessageKind::ForeignKeyScript:
        return text.arg(number, subjectText(message));
    case MessageKind::FilterLoaded:
    case MessageKind::Filtered:
    case MessageKind::WindowNotFound:
        return text.arg(subjectText(message), clock);
    case MessageKind::UnmappedKeysSkipped:
    case MessageKind::KeysPassed:
    case MessageKind::WaitForMouseListRow:
    case MessageKind::WaitForKeyboardListRow:
        return text.arg(number);
    default:
        break;
    }
    if (!text.contains(QLatin1String("%1")))
        return text;
    return text.arg(message.clock.empty() ? subjectText(message) : clock);
}

} // namespace

QString refusalText(FileRefusal refusal, const std::string& subject)
{
    return sourceOf(kRefusals, refusal).arg(QString::fromStdString(subject));
}

QString messageText(const CoreMessage& message)
{
    QString text = withArguments(message, sourceOf(kTexts, message.kind));
    if (message.waitedSeconds >= 0)
        text =
            QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("CoreMessage", "%1 已等 %2 秒"))
                .arg(text, QString::number(message.waitedSeconds));
    return text;
}

std::string messageTextUtf8(const CoreMessage& message)
{
    return messageText(message).toStdString();
}

} // namespace vorlen

#include "RecoveryQuestion.h"
#include "script/ScriptFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>

namespace vorlen {
namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("vorlen::RecoveryQuestion", source);
}

} // namespace

RecoveryChoice askToRestore(QWidget* parent, const RecoveryScript& recovery)
{
    const QString written = QDateTime::fromSecsSinceEpoch(recovery.writtenAtSecs)
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString source =
        recovery.sourcePath.empty()
            ? text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion", "（未保存过的新记录）"))
            : QString::fromStdString(recovery.sourcePath);
    const QString question = text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion",
                                                    "上次退出时有未保存的记录，已存入恢复脚本。\n"
                                                    "写入时间：%1\n鼠标列表 %2 行，键盘列表 %3 行\n"
                                                    "原文件：%4\n\n是否恢复？"))
                                 .arg(written, QString::number(recovery.mouseRows),
                                      QString::number(recovery.keyboardRows), source);
    QMessageBox box(QMessageBox::Question,
                    text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion", "恢复未保存的记录")),
                    question, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    QPushButton* restore = box.addButton(
        text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion", "恢复")), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discard = box.addButton(
        text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion", "丢弃")), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton* keep = box.addButton(
        text(QT_TRANSLATE_NOOP("vorlen::RecoveryQuestion", "以后再说")), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(restore);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == restore)
        return RecoveryChoice::Restore;
    return box.clickedButton() == discard ? RecoveryChoice::Discard : RecoveryChoice::Keep;
}

} // namespace vorlen

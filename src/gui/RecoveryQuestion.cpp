#include "RecoveryQuestion.h"
#include "script/ScriptFiles.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>

namespace vorlen {

RecoveryChoice askToRestore(QWidget* parent, const RecoveryScript& recovery)
{
    const QString written = QDateTime::fromSecsSinceEpoch(recovery.writtenAtSecs)
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString source = recovery.sourcePath.empty()
                               ? QStringLiteral("（未保存过的新记录）")
                               : QString::fromStdString(recovery.sourcePath);
    const QString text = QStringLiteral("上次退出时有未保存的记录，已存入恢复脚本。\n"
                                        "写入时间：%1\n鼠标列表 %2 行，键盘列表 %3 行\n"
                                        "原文件：%4\n\n是否恢复？")
                             .arg(written)
                             .arg(recovery.mouseRows)
                             .arg(recovery.keyboardRows)
                             .arg(source);
    QMessageBox box(QMessageBox::Question, QStringLiteral("恢复未保存的记录"), text,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    QPushButton* restore = box.addButton(QStringLiteral("恢复"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discard = box.addButton(QStringLiteral("丢弃"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton* keep = box.addButton(QStringLiteral("以后再说"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(restore);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == restore)
        return RecoveryChoice::Restore;
    return box.clickedButton() == discard ? RecoveryChoice::Discard : RecoveryChoice::Keep;
}

} // namespace vorlen

#include "ListContextMenu.h"
#include "core/OperationKinds.h"

namespace vorlen {

namespace {

using C = EditorCommand;

QString captionOf(const QAction* action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0);
}

} // namespace

ListContextMenu::ListContextMenu(ListKind list, Handlers handlers, QWidget* parent)
    : QMenu(parent), m_handlers(std::move(handlers))
{
    switch (list) {
    case ListKind::Mouse:
        setObjectName(QStringLiteral("menu"));
        add(this, "演示该项", "Ctrl+X", C::DemoThisItem, true);
        add(this, "置入策略", nullptr, C::PutPolicyIntoRow, true);
        add(this, "移除策略", nullptr, C::RemovePolicy, true);
        add(this, "删除", "Del", C::DeleteRow, true);
        m_showOnlyKinds = addKindMenu("只看", false);
        add(this, "标记该项", "F7", C::MarkRow, true);
        add(this, "取消标记", "F8", C::UnmarkRow, true);
        m_filterKinds = addKindMenu("过滤", true);
        add(this, "清空", "Ctrl+Q", C::ClearMouseList, false);
        break;
    case ListKind::Keyboard:
        setObjectName(QStringLiteral("menu4"));
        add(this, "置入策略", nullptr, C::PutPolicyIntoRow, true);
        add(this, "移除策略", nullptr, C::RemovePolicy, true);
        add(this, "标记该项", "F7", C::MarkRow, true);
        add(this, "取消标记", "F8", C::UnmarkRow, true);
        add(this, "删除", "Del", C::DeleteRow, true);
        add(this, "清空", "Ctrl+Q", C::ClearKeyboardList, false);
        break;
    case ListKind::Sub:
        setObjectName(QStringLiteral("menu3"));
        add(this, "演示该项", nullptr, C::DemoThisItem, true);
        add(this, "标记该项", "F7", C::MarkRow, true);
        add(this, "取消标记", "F8", C::UnmarkRow, true);
        add(this, "返回", nullptr, C::LeaveSubList, false);
        break;
    default:
        break;
    }
}

QAction* ListContextMenu::add(QMenu* menu, const char* caption, const char* shortcut,
                              EditorCommand command, bool needsRow)
{
    QString text = QString::fromUtf8(caption);
    if (shortcut)
        text += QLatin1Char('\t') + QString::fromUtf8(shortcut);
    QAction* action = menu->addAction(text, this, [this, command] {
        if (m_handlers.run)
            m_handlers.run(command);
    });
    if (needsRow)
        m_rowEntries.push_back(action);
    return action;
}

QMenu* ListContextMenu::addKindMenu(const char* caption, bool filter)
{
    QMenu* mouse = addMenu(QString::fromUtf8(caption))->addMenu(QStringLiteral("鼠标"));
    for (const OperationKind& kind : operationKinds()) {
        const QString text =
            QString::fromUtf8(kind.caption.data(), static_cast<qsizetype>(kind.caption.size()));
        mouse->addAction(text, this, [this, filter, key = kind.key] {
            if (m_handlers.kind)
                m_handlers.kind(filter, key);
        });
    }
    return mouse;
}

void ListContextMenu::showRowEntries(bool selected)
{
    for (QAction* action : m_rowEntries)
        action->setVisible(selected);
}

QAction* ListContextMenu::entry(const QString& caption, const QMenu* menu) const
{
    for (QAction* action : (menu ? menu : this)->actions())
        if (captionOf(action) == caption)
            return action;
    return nullptr;
}

} // namespace vorlen

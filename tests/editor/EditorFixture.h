#pragma once
#include "EditorTestSupport.h"
#include "editor/ListContextMenu.h"
#include "editor/ListEditor.h"
#include "editor/ReportListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <memory>

namespace vorlen::test {

// The three visible lists and the log box in a window, with a ListEditor over them and
// every outside action recorded.
struct EditorFixture : StateFixture {
    QWidget window;
    ReportListView* mouse = new ReportListView(state.mouseList, &window);
    ReportListView* keyboard = new ReportListView(state.keyboardList, &window);
    ReportListView* sub = new ReportListView(state.subList, &window);
    QPlainTextEdit* log = new QPlainTextEdit(QStringLiteral("接收调试数据"), &window);
    int saves = 0;
    int opens = 0;
    std::vector<std::pair<ListKind, int>> demos;
    std::vector<std::pair<ListKind, int>> policies;
    std::unique_ptr<ListEditor> editor;

    EditorFixture()
    {
        window.resize(467, 422);
        mouse->setGeometry(0, 24, 232, 348);
        sub->setGeometry(0, 24, 232, 348);
        keyboard->setGeometry(230, 24, 232, 216);
        log->setGeometry(233, 242, 226, 128);
        EditorActions actions;
        actions.save = [this] { ++saves; };
        actions.open = [this] { ++opens; };
        actions.demoThisItem = [this](ListKind list, int row) { demos.emplace_back(list, row); };
        actions.putPolicyIntoRow = [this](ListKind list, int row) {
            policies.emplace_back(list, row);
        };
        editor = std::make_unique<ListEditor>(state, mouse, keyboard, sub, log, std::move(actions));
        window.show();
        settle();
    }
    ~EditorFixture() override
    {
        for (QWidget* popup = QApplication::activePopupWidget(); popup;
             popup = QApplication::activePopupWidget())
            popup->close();
    }

    ReportListView* viewOf(ListKind list) const
    {
        return list == ListKind::Mouse ? mouse : list == ListKind::Keyboard ? keyboard : sub;
    }
    // Lets the list mirrors catch up with their tables.
    void settle()
    {
        for (ReportListView* view : {mouse, keyboard, sub})
            view->eventModel()->syncNow();
        QCoreApplication::processEvents();
    }
    QPoint rowCentre(ReportListView* view, int row, int column = ColOperation) const
    {
        return view->visualRect(view->eventModel()->index(row, column)).center();
    }
    // Selects the row as the user does, with a click.
    void click(ReportListView* view, int row)
    {
        settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowCentre(view, row));
        settle();
    }
    // Double-clicks the row and types the text into the editor that opens, if one does.
    bool editDuration(ReportListView* list, int row, const QString& text)
    {
        click(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        auto* line = list->viewport()->findChild<QLineEdit*>();
        if (!line || !line->isVisible())
            return false;
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
        settle();
        return true;
    }
    // A right click on the list; returns its menu when it popped up.
    ListContextMenu* rightClick(ListKind list)
    {
        settle();
        ReportListView* view = viewOf(list);
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        ListContextMenu* menu = editor->contextMenu(list);
        return menu->isVisible() ? menu : nullptr;
    }
    // The captions of the menu's visible entries, shortcut texts included.
    static std::vector<std::string> shownEntries(const QMenu* menu)
    {
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions())
            if (action->isVisible())
                texts.push_back(action->text().toStdString());
        return texts;
    }
};

} // namespace vorlen::test

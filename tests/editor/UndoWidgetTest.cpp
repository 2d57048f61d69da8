#include "EditorFixture.h"
#include "script/ScriptFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>

namespace vorlen {
namespace {

using test::EditorFixture;

// A table of edits made as the user makes them; after each one the lists are saved, and
// undoing and redoing must give back exactly the bytes each state was saved as.
struct UndoWidgetTest : EditorFixture {
    test::TempFolder folder{"vorlen-undo"};
    int saved = 0;

    UndoWidgetTest()
    {
        state.scriptKey = builtInScriptKey();
        addRows(state.mouseList, {"鼠标静止", "鼠标左键按下", "鼠标左键放开", "鼠标右键按下"});
        addRows(state.keyboardList, {"按下A", "弹起A", "键盘空闲"}, "2");
        for (int row = 0; row < 3; ++row)
            state.keyboardList.setText(row, ColPeer, std::to_string(row + 1));
        state.menu.colourMarking = true;
        settle();
    }
    // The bytes "保存" writes for the lists as they are now.
    std::string savedBytes()
    {
        const std::string path =
            (folder.path() / ("state" + std::to_string(saved++) + ".qscr")).string();
        EXPECT_TRUE(saveScript(state, path).ok);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void press(ReportListView* list, int row, Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        if (row >= 0)
            click(list, row);
        QTest::keyClick(list, key, mods);
        settle();
    }
    bool markedBlack(ListKind list, int row)
    {
        const auto cell = editor->colours().find(list, state.list(list).rowId(row), ColOperation);
        return cell && cell->background == kBlack;
    }
};

TEST_F(UndoWidgetTest, UndoAndRedoGiveBackTheExactRowsOfEveryEdit)
{
    view.answers = {true};
    const std::vector<std::function<void()>> edits{
        [&] { press(mouse, 2, Qt::Key_F7); },     // mark, coloured
        [&] { press(mouse, 1, Qt::Key_Delete); }, // peers of the keyboard list follow
        [&] { ASSERT_TRUE(editDuration(keyboard, 0, QStringLiteral("250"))); },
        [&] { press(keyboard, 2, Qt::Key_Delete); },
        [&] { editor->filterOut("鼠标右键"); },
        [&] { press(keyboard, 0, Qt::Key_F7); },
        [&] { press(keyboard, -1, Qt::Key_Q, Qt::ControlModifier); }, // "清空", confirmed
    };
    std::vector<std::string> states{savedBytes()};
    for (const auto& edit : edits) {
        edit();
        states.push_back(savedBytes());
        ASSERT_NE(states.back(), states[states.size() - 2]) << "edit " << states.size() - 1;
    }
    ASSERT_EQ(state.keyboardList.rowCount(), 0);

    for (size_t step = states.size() - 1; step > 0; --step) {
        press(keyboard, -1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(savedBytes(), states[step - 1]) << "undo to state " << step - 1;
    }
    EXPECT_FALSE(editor->history().canUndo());
    EXPECT_FALSE(markedBlack(ListKind::Mouse, 2));

    for (size_t step = 1; step < states.size(); ++step) {
        press(mouse, -1, step % 2 ? Qt::Key_Y : Qt::Key_Z,
              step % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(savedBytes(), states[step]) << "redo to state " << step;
        if (step == 1)
            EXPECT_TRUE(markedBlack(ListKind::Mouse, 2));
    }
    EXPECT_FALSE(editor->history().canRedo());
}

TEST_F(UndoWidgetTest, AColourComesBackWithItsRowAndStaysWithIt)
{
    press(mouse, 2, Qt::Key_F7);
    press(mouse, 2, Qt::Key_Delete);
    ASSERT_FALSE(markedBlack(ListKind::Mouse, 2)); // the row after it took the place
    press(mouse, -1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.mouseList.text(2, ColOperation), "★鼠标左键放开");
    EXPECT_TRUE(markedBlack(ListKind::Mouse, 2));
    press(mouse, 0, Qt::Key_Delete);
    EXPECT_TRUE(markedBlack(ListKind::Mouse, 1));
    EXPECT_FALSE(markedBlack(ListKind::Mouse, 2));
}

TEST_F(UndoWidgetTest, ChangesMadeOutsideTheEditorDropTheHistory)
{
    press(mouse, 0, Qt::Key_Delete);
    ASSERT_TRUE(editor->history().canUndo());
    const std::string loaded = savedBytes();

    // A recording appends rows: an undo now would take back a row of other lists.
    addRows(state.mouseList, {"鼠标静止"});
    const std::string recorded = savedBytes();
    press(mouse, -1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(savedBytes(), recorded);
    EXPECT_FALSE(editor->history().canUndo());
    EXPECT_NE(loaded, recorded);

    // A script opened over the lists: new rows, no history.
    press(mouse, 0, Qt::Key_F7);
    state.mouseList.assignRows({state.mouseList.row(0)});
    EXPECT_FALSE(editor->history().canUndo());
}

TEST_F(UndoWidgetTest, NothingIsUndoneWhileARunIsOn)
{
    press(mouse, 0, Qt::Key_Delete);
    state.run.apply(RunCommand::Monitor);
    editor->run(ListKind::Mouse, EditorCommand::Undo);
    EXPECT_EQ(state.mouseList.rowCount(), 3);
    state.run.apply(RunCommand::StopMonitor);
    editor->run(ListKind::Mouse, EditorCommand::Undo);
    EXPECT_EQ(state.mouseList.rowCount(), 4);
}

TEST_F(UndoWidgetTest, TheMenusOfferWhatTheHistoryHas)
{
    ListContextMenu* menu = rightClick(ListKind::Keyboard);
    ASSERT_NE(menu, nullptr);
    QAction* undo = menu->findChild<QAction*>(QStringLiteral("undo"));
    QAction* redo = menu->findChild<QAction*>(QStringLiteral("redo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    menu->close();

    press(keyboard, 1, Qt::Key_F7);
    rightClick(ListKind::Keyboard);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    settle();
    EXPECT_EQ(state.keyboardList.text(1, ColOperation), "弹起A");
    menu->close();
    rightClick(ListKind::Keyboard);
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    settle();
    EXPECT_EQ(state.keyboardList.text(1, ColOperation), "★弹起A");
}

} // namespace
} // namespace vorlen

#include "EditorFixture.h"

namespace vorlen {
namespace {

using test::EditorFixture;

enum class Effect {
    None,
    ClearMouse,
    ClearKeyboard,
    Save,
    Open,
    Delete,
    Mark,
    Unmark,
    Demo,
    SelectUp,
    SelectDown
};

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool selected;
    Effect effect;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.name;
}

constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// Every list starts with three marked rows (one star) so that marking and unmarking both
// show; the tested row is row 1.
struct KeyTableFixture : EditorFixture {
    struct Snapshot {
        int saves, opens, demos, confirmations, mouseRows, keyboardRows, listRows, selection;
        std::string operation;
    };

    void prepare(ListKind list, bool selected)
    {
        addRows(state.mouseList, {"★鼠标静止", "★鼠标左键按下", "★鼠标左键放开"}, "1");
        addRows(state.keyboardList, {"★按下A", "★弹起A", "★键盘空闲"}, "2");
        if (list == ListKind::Sub) {
            for (int parent : {0, 1, 2})
                state.subList.appendRow([&](int, EventTable::Row& cells) {
                    cells[2] = state.mouseList.text(parent, ColOperation);
                    cells[kSubColParent] = std::to_string(parent);
                });
            state.subList.setVisible(true);
            state.mouseList.setVisible(false);
        }
        view.answers = {true};
        settle();
        if (selected)
            click(viewOf(list), 1);
        ASSERT_EQ(state.list(list).selection(), selected ? 1 : -1);
    }
    Snapshot snapshot(ListKind list)
    {
        return {saves,
                opens,
                static_cast<int>(demos.size()),
                static_cast<int>(view.confirmations().size()),
                state.mouseList.rowCount(),
                state.keyboardList.rowCount(),
                state.list(list).rowCount(),
                state.list(list).selection(),
                state.list(list).text(1, ColOperation)};
    }
    Effect effectSince(const Snapshot& before, ListKind list)
    {
        const Snapshot now = snapshot(list);
        if (now.confirmations > before.confirmations) {
            if (now.mouseRows == 0)
                return Effect::ClearMouse;
            if (now.keyboardRows == 0)
                return Effect::ClearKeyboard;
        }
        if (now.saves > before.saves)
            return Effect::Save;
        if (now.opens > before.opens)
            return Effect::Open;
        if (now.demos > before.demos)
            return Effect::Demo;
        if (now.listRows < before.listRows)
            return Effect::Delete;
        if (now.operation != before.operation)
            return now.operation.find("★★") != std::string::npos ? Effect::Mark : Effect::Unmark;
        if (now.selection == before.selection + 1)
            return Effect::SelectDown;
        if (now.selection == before.selection - 1)
            return Effect::SelectUp;
        return Effect::None;
    }
    void check(ListKind list, const KeyCase& c)
    {
        prepare(list, c.selected);
        const int selection = state.list(list).selection();
        const Snapshot before = snapshot(list);
        QTest::keyClick(viewOf(list), static_cast<Qt::Key>(c.key), c.modifiers);
        settle();
        EXPECT_EQ(effectSince(before, list), c.effect);
        if (c.effect == Effect::None) { // consumed: no type-ahead search
            EXPECT_EQ(state.list(list).selection(), selection);
        }
    }
};

struct MouseListKeys : KeyTableFixture, ::testing::WithParamInterface<KeyCase> {};
struct KeyboardListKeys : KeyTableFixture, ::testing::WithParamInterface<KeyCase> {};
struct SubListKeys : KeyTableFixture, ::testing::WithParamInterface<KeyCase> {};

TEST_P(MouseListKeys, FirstMatchingRuleActs)
{
    check(ListKind::Mouse, GetParam());
}
TEST_P(KeyboardListKeys, FirstMatchingRuleActs)
{
    check(ListKind::Keyboard, GetParam());
}
TEST_P(SubListKeys, FirstMatchingRuleActs)
{
    check(ListKind::Sub, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MouseListKeys,
    ::testing::Values(KeyCase{"CtrlQ", Qt::Key_Q, kCtrl, false, Effect::ClearMouse},
                      KeyCase{"CtrlQSelected", Qt::Key_Q, kCtrl, true, Effect::ClearMouse},
                      KeyCase{"CtrlShiftQ", Qt::Key_Q, kCtrlShift, true, Effect::None},
                      KeyCase{"CtrlS", Qt::Key_S, kCtrl, false, Effect::Save},
                      KeyCase{"CtrlAltS", Qt::Key_S, kCtrlAlt, false, Effect::None},
                      KeyCase{"CtrlO", Qt::Key_O, kCtrl, true, Effect::Open},
                      KeyCase{"Delete", Qt::Key_Delete, kNone, true, Effect::Delete},
                      KeyCase{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, true,
                              Effect::Delete},
                      KeyCase{"DeleteUnselected", Qt::Key_Delete, kNone, false, Effect::None},
                      KeyCase{"F7", Qt::Key_F7, kNone, true, Effect::Mark},
                      KeyCase{"CtrlF7", Qt::Key_F7, kCtrl, true, Effect::Mark},
                      KeyCase{"F7Unselected", Qt::Key_F7, kNone, false, Effect::None},
                      KeyCase{"F8", Qt::Key_F8, kNone, true, Effect::Unmark},
                      KeyCase{"CtrlX", Qt::Key_X, kCtrl, true, Effect::Demo},
                      KeyCase{"CtrlXUnselected", Qt::Key_X, kCtrl, false, Effect::None},
                      KeyCase{"CtrlShiftX", Qt::Key_X, kCtrlShift, true, Effect::None},
                      KeyCase{"Down", Qt::Key_Down, kNone, true, Effect::SelectDown},
                      KeyCase{"Up", Qt::Key_Up, kNone, true, Effect::SelectUp},
                      KeyCase{"TypeAhead", Qt::Key_B, kNone, true, Effect::None}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardListKeys,
    ::testing::Values(KeyCase{"CtrlQ", Qt::Key_Q, kCtrl, false, Effect::ClearKeyboard},
                      KeyCase{"CtrlAltQ", Qt::Key_Q, kCtrlAlt, false, Effect::None},
                      KeyCase{"Delete", Qt::Key_Delete, kNone, true, Effect::Delete},
                      KeyCase{"DeleteUnselected", Qt::Key_Delete, kNone, false, Effect::None},
                      KeyCase{"CtrlS", Qt::Key_S, kCtrl, true, Effect::Save},
                      KeyCase{"CtrlO", Qt::Key_O, kCtrl, false, Effect::Open},
                      KeyCase{"F7", Qt::Key_F7, kNone, true, Effect::Mark},
                      KeyCase{"F7Unselected", Qt::Key_F7, kNone, false, Effect::None},
                      KeyCase{"F8", Qt::Key_F8, Qt::AltModifier, true, Effect::Unmark},
                      KeyCase{"CtrlXIsNotPlayedHere", Qt::Key_X, kCtrl, true, Effect::None},
                      KeyCase{"Down", Qt::Key_Down, kNone, true, Effect::SelectDown},
                      KeyCase{"Up", Qt::Key_Up, kNone, true, Effect::SelectUp}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Table, SubListKeys,
    ::testing::Values(KeyCase{"CtrlQClearsMouseList", Qt::Key_Q, kCtrl, true, Effect::ClearMouse},
                      KeyCase{"CtrlS", Qt::Key_S, kCtrl, false, Effect::Save},
                      KeyCase{"CtrlO", Qt::Key_O, kCtrl, true, Effect::Open},
                      KeyCase{"F7", Qt::Key_F7, kNone, true, Effect::Mark},
                      KeyCase{"F7Unselected", Qt::Key_F7, kNone, false, Effect::None},
                      KeyCase{"F8", Qt::Key_F8, kNone, true, Effect::Unmark},
                      KeyCase{"DeleteIsNotHandledHere", Qt::Key_Delete, kNone, true, Effect::None},
                      KeyCase{"CtrlXIsNotHandledHere", Qt::Key_X, kCtrl, true, Effect::None},
                      KeyCase{"Down", Qt::Key_Down, kNone, true, Effect::SelectDown}),
    [](const auto& info) { return std::string(info.param.name); });

// Two commands on one key in one place would leave the second unreachable; ids name the menu
// entries, so they must be unique and ASCII.
TEST(EditorCommandTable, KeysAreUniquePerPlaceAndIdsUniqueAscii)
{
    const auto commands = editorCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        for (char c : commands[i].id)
            EXPECT_TRUE(c > 0 && c < 0x7f) << commands[i].id;
        for (size_t j = i + 1; j < commands.size(); ++j) {
            EXPECT_NE(commands[i].id, commands[j].id);
            const bool sameModifiers = commands[i].modifiers == commands[j].modifiers ||
                                       commands[i].modifiers == KeyModifiers::Any ||
                                       commands[j].modifiers == KeyModifiers::Any;
            if (commands[i].key != 0 && commands[i].key == commands[j].key && sameModifiers)
                EXPECT_EQ(commands[i].keyPlaces & commands[j].keyPlaces, 0u)
                    << commands[i].id << " and " << commands[j].id;
        }
    }
    for (ListKind list : {ListKind::Mouse, ListKind::Keyboard, ListKind::Sub})
        for (const MenuItem& item : contextMenuLayout(list))
            if (item.slot == MenuSlot::Command)
                EXPECT_EQ(editorCommand(item.command).command, item.command);
}

struct LogBoxKeys : EditorFixture {};

TEST_F(LogBoxKeys, FileKeysAndClearingActTypingIsRefusedMovingStillWorks)
{
    addRows(state.mouseList, {"鼠标静止"});
    log->setPlainText(QStringLiteral("line one"));
    log->moveCursor(QTextCursor::Start);
    view.answers = {true};

    QTest::keyClick(log, Qt::Key_S, kCtrl);
    QTest::keyClick(log, Qt::Key_O, kCtrl);
    QTest::keyClick(log, Qt::Key_Q, kCtrl);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(opens, 1);
    ASSERT_EQ(view.confirmations().size(), 1u);
    EXPECT_EQ(state.mouseList.rowCount(), 0);

    for (const Qt::Key key :
         {Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(log, key);
    QTest::keyClicks(log, QStringLiteral("typed"));
    QTest::keyClick(log, Qt::Key_V, kCtrl);
    EXPECT_EQ(log->toPlainText(), QStringLiteral("line one"));

    QTest::keyClick(log, Qt::Key_End);
    EXPECT_EQ(log->textCursor().position(), 8);
    QTest::keyClick(log, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(log->textCursor().selectedText(), QStringLiteral("e"));
}

} // namespace
} // namespace vorlen

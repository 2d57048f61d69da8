/*
 * Drives the hotkeys through the fixture's hotkeys() object, which can press a key or mark it as
 * held by another program, and checks the run state, the stored settings and the set of registered
 * keys. Where the first registration has to miss a key, that key is marked as held before start().
 * Effects that arrive through the event loop are read after settle() or waitFor(). The last test
 * needs no window: it checks the conversion from a Qt key combination to a hotkey.
 */
#include "GuiFixture.h"
#include "gui/HotkeyRegistration.h"
#include "gui/HotkeySettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace vorlen;

namespace {

// Virtual key codes. The function keys run on from F1, so F9 is 112 + 8 = 120, and a letter has
// the code of its capital, 84 for T.
constexpr int kF1 = 112, kF2 = 113, kF3 = 114, kF9 = 120, kT = 84;

struct HotkeysTest : GuiFixture {
    // A row that plays until it is stopped.
    void addLongRow()
    {
        // The row must not run out during a test: Idle then proves that a key press stopped the
        // run.
        state.keyboardList.appendRow([](int, EventTable::Row& cells) {
            cells[ColDuration] = "600000";
            cells[ColOperation] = "键盘空闲";
        });
    }
    QString log() { return window().logBox()->toPlainText(); }
    // Opens the hotkey dialog, lets `use` work on it and accepts it unless `use` closed it.
    void withHotkeyDialog(const std::function<void(HotkeySettingsDialog&)>& use)
    {
        // QPointer turns null when the dialog is destroyed, so it can still be tested after `use`
        // has closed it.
        QPointer<HotkeySettingsDialog> dialog = app->openHotkeySettings();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(dialog->isVisible());
        use(*dialog);
        // A callback that rejected the dialog must have its way, so accept() is left out then.
        if (dialog && dialog->isVisible())
            dialog->accept();
        settle();
    }
};

// However the run began, its key ends it and never starts a second one.
TEST_F(HotkeysTest, F2AndF3StopADemonstrationTheirButtonStarted)
{
    // One way to start a run with the mouse and the key that has to end it: button 1 goes with F2,
    // button 2 with F3.
    struct Case {
        int button;
        int key;
        RunState running;
    };
    const Case cases[] = {{1, kF2, RunState::Demonstrating}, {2, kF3, RunState::LoopDemonstrating}};
    start();
    addLongRow();
    for (const Case& c : cases) {
        window().runButton(c.button)->click();
        ASSERT_TRUE(waitFor([&] { return state.run.state() == c.running; }));
        ASSERT_TRUE(hotkeys().press(c.key));
        EXPECT_TRUE(waitFor([&] { return state.run.state() == RunState::Idle; })) << c.key;
        // A second look after the pending events. Had the key press also queued a new start, the
        // state would have left Idle by now.
        settle();
        EXPECT_EQ(state.run.state(), RunState::Idle) << c.key;
        EXPECT_FALSE(state.playbackActive.load());
    }
}

TEST_F(HotkeysTest, RemappedHotkeysAreStoredRegisteredAndTheOldKeysGivenBack)
{
    start();
    withHotkeyDialog([](HotkeySettingsDialog& dialog) {
        // The last value says whether the hotkey is on. Exit keeps Ctrl+T as its key but is
        // switched off, and the settings record that as "×".
        dialog.choose(HotkeyAction::Exit, {{kT, kModControl}, false});
        dialog.choose(HotkeyAction::Demo, {{kF9, kModShift}, true});
    });
    settle();
    EXPECT_FALSE(hotkeys().isRegistered(kT, kModControl)) << "Ctrl+T is the other programs' again";
    EXPECT_FALSE(hotkeys().isRegistered(kF2));
    EXPECT_TRUE(hotkeys().isRegistered(kF1));
    EXPECT_EQ(settings.load("hotkey-exit"), "×");
    EXPECT_EQ(settings.load("hotkey-demo"), "Shift+F9");
    EXPECT_FALSE(settings.has("hotkey-monitor")) << "an unchanged hotkey is not written";

    addLongRow();
    // The new key toggles: the first press starts the run, the second stops it. The state is read
    // straight after the first press, so the start has to happen within it.
    ASSERT_TRUE(hotkeys().press(kF9, kModShift));
    EXPECT_EQ(state.run.state(), RunState::Demonstrating);
    ASSERT_TRUE(hotkeys().press(kF9, kModShift));
    EXPECT_TRUE(waitFor([&] { return state.run.state() == RunState::Idle; }));
}

TEST_F(HotkeysTest, TheDialogShowsConflictsAndKeysAnotherProgramHolds)
{
    // Marked before start(), so that the first registration already fails for F3 and the dialog
    // has a held key to show.
    hotkeys().markTaken(kF3);
    start();
    withHotkeyDialog([](HotkeySettingsDialog& dialog) {
        // Reads the note beside a hotkey by the label's object name. findChild() gives null for an
        // unknown name, so a renamed label has to be renamed here too.
        const auto note = [&](const char* name) {
            return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("hotkeyButtons"))
                              ->button(QDialogButtonBox::Ok);
        // A key held elsewhere gets a note but does not block OK, unlike the clash between two of
        // the program's own hotkeys below.
        EXPECT_EQ(note("hotkey-loop-note"), QStringLiteral("已被其他程序占用"));
        EXPECT_TRUE(ok->isEnabled());

        // F1 already belongs to the monitor hotkey, so each of the two notes names the other one.
        dialog.choose(HotkeyAction::ShowHide, {{kF1, 0}, true});
        EXPECT_EQ(note("hotkey-showhide-note"), QStringLiteral("与“监视”冲突"));
        EXPECT_EQ(note("hotkey-monitor-note"), QStringLiteral("与“显示/隐藏”冲突"));
        EXPECT_FALSE(ok->isEnabled());

        dialog.findChild<QCheckBox*>(QStringLiteral("hotkey-monitor-enabled"))->setChecked(false);
        EXPECT_TRUE(note("hotkey-showhide-note").isEmpty())
            << "a hotkey turned off clashes with none";
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_FALSE(
            dialog.findChild<QKeySequenceEdit*>(QStringLiteral("hotkey-monitor-key"))->isEnabled());

        // setKeySequence() does not emit editingFinished, so the signal is sent by hand as if the
        // user had left the field.
        dialog.findChild<QKeySequenceEdit*>(QStringLiteral("hotkey-demo-key"))
            ->setKeySequence(QKeySequence(Qt::Key_Escape));
        emit dialog.findChild<QKeySequenceEdit*>(QStringLiteral("hotkey-demo-key"))
            ->editingFinished();
        EXPECT_EQ(dialog.choices()[static_cast<size_t>(HotkeyAction::Demo)].key,
                  (HotkeyKey{kF2, 0}))
            << "a key no hotkey can be keeps the one before";
        // Rejecting here keeps withHotkeyDialog() from accepting, although F1 was moved and its
        // first owner switched off.
        dialog.reject();
    });
    EXPECT_TRUE(hotkeys().isRegistered(kF1)) << "a cancelled dialog changes nothing";
}

TEST_F(HotkeysTest, AKeyAnotherProgramHeldIsTakenOnceItIsFree)
{
    hotkeys().markTaken(kF2);
    start();
    auto& registration = app->hotkeyRegistration();
    ASSERT_EQ(registration.missing().size(), 1u);
    registration.retryMissing();
    EXPECT_FALSE(hotkeys().isRegistered(kF2)) << "still held";

    // Freeing the key registers nothing by itself. The start of a run is one occasion on which
    // missing keys are tried again.
    hotkeys().markFree(kF2);
    ASSERT_TRUE(hotkeys().press(kF1)); // a run starts
    settle();
    EXPECT_TRUE(hotkeys().isRegistered(kF2));
    EXPECT_TRUE(registration.missing().empty());
    EXPECT_TRUE(log().contains(QStringLiteral("热键已可用：F2")));
    ASSERT_TRUE(hotkeys().press(kF1));

    // Sets up the second occasion: all keys are given back first, so that registerAll() meets F3
    // as held and records it as missing.
    hotkeys().unregisterAll();
    hotkeys().markTaken(kF3);
    registration.registerAll();
    hotkeys().markFree(kF3);
    // sendEvent() delivers before it returns and does not take the event over, so a local event
    // will do and no settle() is needed.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window(), &activate);
    EXPECT_TRUE(hotkeys().isRegistered(kF3)) << "coming back to the window tries again";
}

TEST(HotkeyOfCombination, TheKeysAHotkeyCanBe)
{
    EXPECT_EQ(hotkeyOfCombination(Qt::CTRL | Qt::Key_T), (HotkeyKey{kT, kModControl}));
    // F12 is 112 + 11 = 123; the digit 7 below is 48 + 7 = 55.
    EXPECT_EQ(hotkeyOfCombination(Qt::ALT | Qt::SHIFT | Qt::Key_F12),
              (HotkeyKey{123, kModAlt | kModShift}));
    EXPECT_EQ(hotkeyOfCombination(QKeyCombination(Qt::Key_7)), (HotkeyKey{55, 0}));
    // Escape, and any combination with Meta such as Meta+T, gives an empty result.
    EXPECT_FALSE(hotkeyOfCombination(QKeyCombination(Qt::Key_Escape)));
    EXPECT_FALSE(hotkeyOfCombination(Qt::META | Qt::Key_T));
}

} // namespace

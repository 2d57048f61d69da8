#include "gui/FileMenu.h"
#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "script/ScriptFiles.h"
#include "support/RecordingView.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace vorlen {
namespace {

class FileMenuTest : public ::testing::Test {
protected:
    FileMenuTest()
    {
        m_state.window.attachView(&m_view);
        m_menu.setFileChooser([this](QWidget*, bool saving) {
            m_asked.push_back(saving ? "save" : "open");
            return m_answer;
        });
        // Replacing lists with unsaved rows asks first; these tests drop them.
        m_menu.setSaveQuestion([this](QWidget*) {
            m_asked.push_back("unsaved");
            return FileMenu::SaveChoice::Discard;
        });
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
    FakeClock m_clock;
    SettingsStore m_settings{m_dir.path().toStdString()};
    AppState m_state{m_clock, m_settings};
    RecordingView m_view;
    ScriptFiles m_files{m_state};
    QWidget m_window;
    int m_exits = 0;
    FileMenu m_menu{m_state, m_files, [this] { ++m_exits; }, &m_window};
    std::vector<std::string> m_asked;
    QString m_answer;
};

TEST_F(FileMenuTest, ShowsTheFiveEntriesWithTheirShortcutTexts)
{
    QStringList texts;
    for (QAction* action : m_menu.actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("打开\tCtrl+O"), QStringLiteral("关闭"),
                                  QStringLiteral("保存\tCtrl+S"), QStringLiteral("另存为"),
                                  QStringLiteral("退出\tCtrl+T")}));
    for (QAction* action : m_menu.actions())
        EXPECT_TRUE(action->shortcut().isEmpty()) << "the keys belong to the lists";
    m_menu.entry("exit")->trigger();
    EXPECT_EQ(m_exits, 1);
}

TEST_F(FileMenuTest, PopsUpOnlyWhileNothingRecordsOrPlays)
{
    struct Case {
        RunCommand command;
        bool shown;
    };
    for (const Case c : {Case{RunCommand::Idle, true}, Case{RunCommand::Monitor, false},
                         Case{RunCommand::StopMonitor, true}, Case{RunCommand::Demo, false},
                         Case{RunCommand::Interrupt, true}, Case{RunCommand::LoopDemo, false},
                         Case{RunCommand::Idle, true}, Case{RunCommand::PlayRow, false}}) {
        m_state.run.apply(c.command);
        EXPECT_EQ(m_menu.popUpAt(QPoint(10, 10)), c.shown);
        EXPECT_EQ(m_menu.isVisible(), c.shown);
        m_menu.hide();
    }
}

TEST_F(FileMenuTest, SaveAsksForANameOnlyWhenThereIsNoPath)
{
    m_answer = QString();
    m_menu.saveScript();
    EXPECT_EQ(m_asked, (std::vector<std::string>{"save"}));
    EXPECT_EQ(m_state.currentScriptPath.get(), "");
    EXPECT_TRUE(m_view.callsExcept({"controls", "progress "}).empty())
        << "a cancelled dialog changes nothing";

    m_answer = path("first.qscr");
    m_menu.saveScript();
    EXPECT_EQ(m_state.currentScriptPath.get(), m_answer.toStdString());
    EXPECT_TRUE(QFile::exists(m_answer));

    m_asked.clear();
    m_answer = path("other.qscr");
    m_menu.saveScript();
    EXPECT_TRUE(m_asked.empty());
    EXPECT_FALSE(QFile::exists(m_answer));

    m_menu.saveScriptAs();
    EXPECT_EQ(m_asked, (std::vector<std::string>{"save"}));
    EXPECT_EQ(m_state.currentScriptPath.get(), m_answer.toStdString());
    EXPECT_TRUE(QFile::exists(m_answer));

    m_menu.closeScript();
    m_asked.clear();
    m_answer = QString();
    m_menu.saveScript();
    EXPECT_EQ(m_asked, (std::vector<std::string>{"save"})) << "after 关闭 a name is asked again";
}

TEST_F(FileMenuTest, OpenLoadsTheChosenFileAndCancelChangesNothing)
{
    m_state.mouseList.assignRows({EventTable::Row(8, "row")});
    m_answer = path("saved.qscr");
    m_menu.saveScript();
    m_state.mouseList.clear();
    m_state.currentScriptPath.set({});

    m_answer = QString();
    m_menu.openScript();
    EXPECT_EQ(m_asked.back(), "open");
    EXPECT_EQ(m_state.currentScriptPath.get(), "");

    m_answer = path("saved.qscr");
    m_menu.openScript();
    ASSERT_TRUE(m_files.waitUntilOpened());
    EXPECT_EQ(m_state.currentScriptPath.get(), m_answer.toStdString());
    EXPECT_EQ(m_state.mouseList.rowCount(), 1);
    EXPECT_EQ(m_state.mouseList.text(0, 0), "row");
}

TEST_F(FileMenuTest, AnOpenThatFailsIsShownInAMessageBoxAsWellAsTheLog)
{
    m_answer = path("missing.qscr");
    m_menu.openScript();
    const auto calls = m_view.calls();
    const auto box = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("message " + FileMenu::openFailedTitle().toStdString());
    });
    ASSERT_NE(box, calls.end());
    const std::string missing = m_answer.toStdString();
    EXPECT_NE(box->find(missing), std::string::npos) << *box;
    EXPECT_EQ(box->find(missing), box->rfind(missing)) << "the path once: " << *box;
    EXPECT_FALSE(m_view.logLines().empty());
    EXPECT_EQ(m_state.currentScriptPath.get(), "");
}

// Opening a file lets events through while it is read: a save started from one of them is
// refused, as it would write the lists that are about to be replaced.
TEST_F(FileMenuTest, ASaveStartedWhileAFileIsOpenedIsRefused)
{
    // Big enough that the read is still going when the event loop first runs.
    m_state.mouseList.assignRows(std::vector<EventTable::Row>(20000, EventTable::Row(8, "row")));
    m_answer = path("big.qscr");
    m_menu.saveScript();
    ASSERT_TRUE(QFile::exists(m_answer));
    m_state.mouseList.assignRows({EventTable::Row(8, "other")});

    std::optional<Status> savedDuringOpen;
    QTimer::singleShot(0, &m_window,
                       [&] { savedDuringOpen = m_files.save(path("during.qscr").toStdString()); });
    ASSERT_TRUE(m_files.open(path("big.qscr").toStdString()));
    ASSERT_TRUE(savedDuringOpen.has_value()) << "the save did not start during the open";
    EXPECT_FALSE(savedDuringOpen->ok);
    EXPECT_NE(savedDuringOpen->message.find("while a file is being opened"), std::string::npos)
        << savedDuringOpen->message;
    EXPECT_FALSE(QFile::exists(path("during.qscr")));
    ASSERT_TRUE(m_files.waitUntilOpened());
    EXPECT_EQ(m_state.currentScriptPath.get(), path("big.qscr").toStdString());
    EXPECT_EQ(m_state.mouseList.rowCount(), 20000);
}

TEST_F(FileMenuTest, TheFileDialogFiltersScriptsAndAddsTheirExtension)
{
    FileMenu menu(m_state, m_files, {}, &m_window);
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{FileMenu::scriptFileFilter()});
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("qscr"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        inspected = true;
        dialog->reject();
    });
    menu.saveScript();
    EXPECT_TRUE(inspected);
    EXPECT_EQ(m_state.currentScriptPath.get(), "");
}

} // namespace
} // namespace vorlen

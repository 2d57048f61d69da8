#include "lab/core/PolicyComposer.h"
#include "app/EventTable.h"
#include "app/ListColumns.h"
#include "lab/core/PolicyIntoRow.h"
#include "policy/PicturePolicy.h"
#include "policy/SyncPolicy.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vorlen;

namespace {

struct PreviewCase {
    const char* name;
    LabForm form;
    std::string expected;
};

void PrintTo(const PreviewCase& c, std::ostream* os)
{
    *os << c.name;
}

LabForm pictureForm()
{
    LabForm form;
    form.picturePath = "C:\\p.bmp";
    form.tolerance = "90";
    return form;
}

LabForm withTimeout(LabForm form, bool ticked)
{
    form.timeoutScript = "C:\\t.qscr";
    form.timeout = "5000";
    form.handleTimeout = ticked;
    return form;
}

LabForm gone(LabForm form)
{
    form.waitForAppearance = false;
    return form;
}

LabForm syncForm(bool mouse, std::string item)
{
    LabForm form;
    form.tab = LabTab::Sync;
    form.waitForMouse = mouse;
    form.item = std::move(item);
    return form;
}

LabForm onTab(LabForm form, LabTab tab)
{
    form.tab = tab;
    return form;
}

LabForm quoted()
{
    LabForm form = pictureForm();
    form.picturePath = "a\"b.bmp";
    form.tolerance = "0.9";
    return form;
}

LabForm noTolerance()
{
    LabForm form = pictureForm();
    form.tolerance.clear();
    return form;
}

class PreviewPolicy : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewPolicy, BuildsTheTextOfTheCurrentTab)
{
    EXPECT_EQ(PolicyComposer::preview(GetParam().form), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, PreviewPolicy,
    ::testing::Values(PreviewCase{"TimeoutTicked", withTimeout(pictureForm(), true),
                                  "link2=\"C:\\t.qscr\"link=\"C:\\p.bmp\"waiting2(5000)L-error90"},
                      PreviewCase{"UntickedKeepsScriptDropsTimeout",
                                  withTimeout(pictureForm(), false),
                                  "link2=\"C:\\t.qscr\"link=\"C:\\p.bmp\"waiting1()L-error90"},
                      PreviewCase{"GoneWithoutScript", gone(pictureForm()),
                                  "link2=\"\"link=\"C:\\p.bmp\"waiting1()D-error90"},
                      PreviewCase{"QuotesAndFractionsCopiedUnchanged", quoted(),
                                  "link2=\"\"link=\"a\"b.bmp\"waiting1()L-error0.9"},
                      PreviewCase{"EmptyToleranceEndsInError", noTolerance(),
                                  "link2=\"\"link=\"C:\\p.bmp\"waiting1()L-error"},
                      PreviewCase{"EmptyPictureTab", onTab(LabForm{}, LabTab::Picture),
                                  "link2=\"\"link=\"\"waiting1()L-error"},
                      PreviewCase{"SyncMouse", syncForm(true, "12"), "waiting-mouse12"},
                      PreviewCase{"SyncKeyboard", syncForm(false, "3"), "waiting-keyboard3"},
                      PreviewCase{"SyncEmptyItem", syncForm(true, ""), "waiting-mouse"},
                      PreviewCase{"TimeoutTabBuildsNothing",
                                  onTab(withTimeout(pictureForm(), true), LabTab::Timeout), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratePolicy, RefusesAnEmptyTextOrNameAndKeepsThePrefixedName)
{
    LabForm form = pictureForm();
    EXPECT_FALSE(PolicyComposer::generate(form)) << "no name typed";
    form.name = "abc";
    const auto policy = PolicyComposer::generate(form);
    ASSERT_TRUE(policy);
    EXPECT_EQ(policy->name, "PS/abc");
    EXPECT_EQ(policy->text, PolicyComposer::preview(form));

    EXPECT_FALSE(PolicyComposer::generate(onTab(form, LabTab::Timeout)))
        << "the timeout tab builds an empty text";
    LabForm sync = syncForm(false, "");
    sync.name = "k";
    sync.namePrefix = "MK/";
    ASSERT_TRUE(PolicyComposer::generate(sync)) << "an empty item still builds a text";
    EXPECT_EQ(PolicyComposer::generate(sync)->name, "MK/k");
}

TEST(LabTabs, PrefixAndPreviewLinkFollowTheTab)
{
    EXPECT_EQ(PolicyComposer::prefixAfterTabChange(LabTab::Sync, "PS/"), "MK/");
    EXPECT_EQ(PolicyComposer::prefixAfterTabChange(LabTab::Picture, "MK/"), "PS/");
    EXPECT_EQ(PolicyComposer::prefixAfterTabChange(LabTab::Timeout, "MK/"), "MK/");
    EXPECT_TRUE(PolicyComposer::previewLinkShown(LabTab::Sync));
    EXPECT_FALSE(PolicyComposer::previewLinkShown(LabTab::Timeout));
}

TEST(TimeoutTip, ReportedUnlessTheLogBeginsWithIt)
{
    const std::string tip = "小提示：如果在超时处理的操作数据中还有一个超时处理";
    EXPECT_TRUE(PolicyComposer::timeoutTipNeeded("", tip));
    EXPECT_FALSE(PolicyComposer::timeoutTipNeeded(tip + "\n", tip));
    EXPECT_FALSE(PolicyComposer::timeoutTipNeeded("0:0:1\n" + tip, tip)) << "within 10 bytes";
    EXPECT_TRUE(PolicyComposer::timeoutTipNeeded("已停止监视 14:2:9\n" + tip, tip))
        << "pushed beyond the tip's length plus 10 bytes";
}

TEST(PolicyText, WriterAndReaderRoundTrip)
{
    PicturePolicy::Typed typed{"脚本\\t.qscr", "/tmp/图 1.bmp", true, "5000", false, "85"};
    PicturePolicy read = PicturePolicy::read(PicturePolicy::write(typed));
    EXPECT_EQ(read.scriptPath, typed.scriptPath);
    EXPECT_EQ(read.picturePath, typed.picturePath);
    EXPECT_TRUE(read.handlesTimeout());
    EXPECT_EQ(read.timeout, 5000);
    EXPECT_FALSE(read.waitsForAppearance());
    EXPECT_EQ(read.tolerance, 85);
    EXPECT_EQ(PicturePolicy::readForPictureSearch(PicturePolicy::write(typed)).kind, "D");

    typed.handlesTimeout = false;
    typed.waitsForAppearance = true;
    read = PicturePolicy::read(PicturePolicy::write(typed));
    EXPECT_FALSE(read.handlesTimeout());
    EXPECT_EQ(read.timeout, 0);
    EXPECT_TRUE(read.waitsForAppearance());

    for (Side side : {Side::Mouse, Side::Keyboard}) {
        const SyncPolicy sync = SyncPolicy::read(SyncPolicy::write(side, "12"));
        EXPECT_EQ(sync.watched, side);
        EXPECT_EQ(sync.item, 12);
    }
}

struct RowCase {
    const char* name;
    ListKind list;
    std::string operation;
    CurrentPolicy policy;
    PutPolicyResult result;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

const CurrentPolicy kPolicy{"waiting-mouse3", "MK/m"};
const std::string kTrack = "鼠标移动轨迹";

class PutPolicyIntoRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(PutPolicyIntoRow, WritesNameDashAndTextOrLeavesTheRow)
{
    const RowCase& c = GetParam();
    EventTable table(c.list);
    for (int i = 0; i < 2; ++i)
        table.appendRow([&](int, EventTable::Row& cells) {
            cells[ColDuration] = "120";
            cells[ColOccurredAt] = "1:2:3";
            cells[ColOperation] = c.operation;
            cells[ColXData] = "10";
        });
    const EventTable::Row before = table.row(1);
    EXPECT_EQ(putPolicyIntoRow(table, 1, c.policy), c.result);
    const EventTable::Row after = table.row(1);
    if (c.result != PutPolicyResult::Written) {
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(after[ColDuration], c.policy.name);
    EXPECT_EQ(after[ColOccurredAt], "-");
    EXPECT_EQ(after[ColPolicy], c.policy.text);
    EXPECT_EQ(after[ColOperation], c.operation);
    EXPECT_EQ(after[ColXData], "10");
    EXPECT_EQ(table.row(0)[ColDuration], "120") << "only the selected row changes";
}

INSTANTIATE_TEST_SUITE_P(
    Lab, PutPolicyIntoRow,
    ::testing::Values(
        RowCase{"MouseStill", ListKind::Mouse, "鼠标静止", kPolicy, PutPolicyResult::Written},
        RowCase{"Track", ListKind::Mouse, kTrack, kPolicy, PutPolicyResult::TrackRow},
        RowCase{"MarkedTrack", ListKind::Mouse, "★★鼠标移动轨迹", kPolicy,
                PutPolicyResult::TrackRow},
        RowCase{"KeyboardRow", ListKind::Keyboard, "A键按下", kPolicy, PutPolicyResult::Written},
        RowCase{"NothingGenerated", ListKind::Keyboard, "A键按下", CurrentPolicy{},
                PutPolicyResult::NoPolicy},
        RowCase{"TrackBeforeGenerating", ListKind::Mouse, kTrack, CurrentPolicy{},
                PutPolicyResult::TrackRow}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

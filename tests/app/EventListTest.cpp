#include "app/EventList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace vorlen;

namespace {

// The reference: each row knows the id of the partner row it follows, and the rows' order.
struct ReferenceList {
    std::vector<int> ids;                  // in row order
    std::vector<std::optional<int>> peers; // by row: the partner row's id
};

class EventListTest : public testing::Test {
protected:
    EventTable mouseTable{ListKind::Mouse};
    EventTable keyboardTable{ListKind::Keyboard};
    EventList mouse{mouseTable, keyboardTable};
    EventList keyboard{keyboardTable, mouseTable};
    ReferenceList mouseRef;
    ReferenceList keyboardRef;
    int nextId = 0;

    static int indexOf(const ReferenceList& list, std::optional<int> id)
    {
        if (!id)
            return -1;
        return static_cast<int>(std::find(list.ids.begin(), list.ids.end(), *id) -
                                list.ids.begin());
    }

    // A row taken from `list` hands those following it over to the row before it.
    static void forget(ReferenceList& partner, const ReferenceList& list, int at)
    {
        const int removed = list.ids[static_cast<size_t>(at)];
        const std::optional<int> before =
            at > 0 ? std::optional<int>(list.ids[static_cast<size_t>(at - 1)]) : std::nullopt;
        for (auto& peer : partner.peers)
            if (peer == removed)
                peer = before;
    }

    void append(bool onMouse)
    {
        EventList& list = onMouse ? mouse : keyboard;
        ReferenceList& ref = onMouse ? mouseRef : keyboardRef;
        const ReferenceList& partner = onMouse ? keyboardRef : mouseRef;
        list.append([&](int, EventTable::Row& cells) { cells[ColOperation] = "x"; });
        ref.ids.push_back(nextId++);
        ref.peers.push_back(partner.ids.empty() ? std::nullopt
                                                : std::optional<int>(partner.ids.back()));
    }

    void insert(bool onMouse, int at)
    {
        EventList& list = onMouse ? mouse : keyboard;
        ReferenceList& ref = onMouse ? mouseRef : keyboardRef;
        const ReferenceList& partner = onMouse ? keyboardRef : mouseRef;
        // The new row follows the partner row its predecessor follows.
        const std::optional<int> peer =
            at > 0 ? ref.peers[static_cast<size_t>(at - 1)] : std::nullopt;
        EventTable::Row cells(static_cast<size_t>(list.table().columnCount()));
        cells[ColPeer] = std::to_string(indexOf(partner, peer));
        list.insert(at, cells);
        ref.ids.insert(ref.ids.begin() + at, nextId++);
        ref.peers.insert(ref.peers.begin() + at, peer);
    }

    void remove(bool onMouse, int at)
    {
        EventList& list = onMouse ? mouse : keyboard;
        ReferenceList& ref = onMouse ? mouseRef : keyboardRef;
        forget(onMouse ? keyboardRef : mouseRef, ref, at);
        list.remove(at);
        ref.ids.erase(ref.ids.begin() + at);
        ref.peers.erase(ref.peers.begin() + at);
    }

    void move(bool onMouse, int from, int to)
    {
        EventList& list = onMouse ? mouse : keyboard;
        ReferenceList& ref = onMouse ? mouseRef : keyboardRef;
        list.move(from, to);
        const int id = ref.ids[static_cast<size_t>(from)];
        const std::optional<int> peer = ref.peers[static_cast<size_t>(from)];
        ref.ids.erase(ref.ids.begin() + from);
        ref.peers.erase(ref.peers.begin() + from);
        ref.ids.insert(ref.ids.begin() + to, id);
        ref.peers.insert(ref.peers.begin() + to, peer);
    }

    void expectMatches(const EventTable& table, const ReferenceList& ref,
                       const ReferenceList& partner, int step)
    {
        ASSERT_EQ(table.rowCount(), static_cast<int>(ref.ids.size())) << "step " << step;
        for (int i = 0; i < table.rowCount(); ++i) {
            ASSERT_EQ(table.text(i, ColSequence), std::to_string(i + 1))
                << "step " << step << " row " << i;
            ASSERT_EQ(table.text(i, ColPeer),
                      std::to_string(indexOf(partner, ref.peers[static_cast<size_t>(i)])))
                << "step " << step << " row " << i;
        }
    }
};

TEST_F(EventListTest, SequenceAndPeerStayRightOverRandomEdits)
{
    std::mt19937 random(20261214);
    for (int step = 0; step < 3000; ++step) {
        const bool onMouse = random() % 2 == 0;
        const int count = static_cast<int>((onMouse ? mouseRef : keyboardRef).ids.size());
        const auto anyRow = [&] {
            return static_cast<int>(random() % static_cast<unsigned>(count));
        };
        switch (count == 0 ? 0 : random() % 5) {
        case 0:
        case 1:
            append(onMouse);
            break;
        case 2:
            insert(onMouse, static_cast<int>(random() % static_cast<unsigned>(count + 1)));
            break;
        case 3:
            remove(onMouse, anyRow());
            break;
        case 4:
            move(onMouse, anyRow(), anyRow());
            break;
        }
        expectMatches(mouseTable, mouseRef, keyboardRef, step);
        expectMatches(keyboardTable, keyboardRef, mouseRef, step);
    }
}

TEST_F(EventListTest, HandTypedPeersAndTheSelectionAreKept)
{
    for (int i = 0; i < 3; ++i)
        append(true);
    keyboard.append([](int, EventTable::Row& cells) { cells[ColPeer] = "２"; });
    keyboard.append([](int, EventTable::Row& cells) { cells[ColPeer] = ""; });
    mouseTable.setSelection(2);
    mouse.remove(0);
    EXPECT_EQ(keyboardTable.text(0, ColPeer), "２") << "not a number this list wrote";
    EXPECT_EQ(keyboardTable.text(1, ColPeer), "");
    EXPECT_EQ(mouseTable.selection(), 1);
    mouse.move(1, 0);
    EXPECT_EQ(mouseTable.selection(), 0) << "the selection follows its row";
    mouse.insert(0, EventTable::Row(static_cast<size_t>(mouseTable.columnCount())));
    EXPECT_EQ(mouseTable.selection(), 1);
    mouse.remove(7);
    EXPECT_EQ(mouseTable.rowCount(), 3) << "a row that is not there removes nothing";
}

} // namespace

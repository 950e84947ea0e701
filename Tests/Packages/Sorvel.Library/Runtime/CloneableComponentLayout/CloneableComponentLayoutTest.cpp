/*
 * Exercises a layout that shows a list of records by cloning a template component, one element per
 * record, under a parent node. Each Setup call reuses the elements it has, clones more or drops
 * the surplus from the end, and hands every element its record. The fixture puts the template
 * under the same parent as the clones, so that node has one child more than there are elements.
 * Items log their shown id when destroyed, which lets a test check the order of removal after
 * stepping the engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace {

struct Record {
    int id = 0;
};

// Ids of destroyed items in the order they went. It is global because an item reports here after
// the layout has dropped it, and the fixture clears it so that entries from an earlier test do not
// count.
std::vector<int> g_destroyed;

// Shows a record's id; a negative id is a record it cannot show.
class RowItem final : public Platform::Component, public Sorvel::ICloneableComponent<Record> {
public:
    // -1 means the item has never been set up, as on the template.
    int shown = -1;
    // Tells reused elements from new ones: after two Setup calls an element kept from the first
    // has 2, one made by the second has 1.
    int setups = 0;
    int m_tint = 0;
    // Listing m_tint as a field is what the copy check relies on: the fixture sets 7 on the
    // template and every clone must carry it.
    PLATFORM_FIELDS(RowItem, m_tint)

    void OnDestroy() override { g_destroyed.push_back(shown); }

private:
    void Setup(const Record& record) override {
        // Checked before anything is written, so a refused record leaves the item showing what it
        // showed before.
        if (record.id < 0) throw std::runtime_error("cannot show");
        shown = record.id;
        ++setups;
    }
};

class RowLayout final : public Sorvel::CloneableComponentLayoutBase<RowItem, Record> {
public:
    // Forwards the base's count for the tests. It throws until the first Setup has created the
    // element list.
    int ElementCount() const { return Count(); }
};

}  // namespace

PLATFORM_REGISTER_COMPONENT(RowItem, SorvelTestRowItem);

namespace {

std::vector<Record> Records(std::initializer_list<int> ids) {
    std::vector<Record> out;
    for (int id : ids) out.push_back({id});
    return out;
}

class CloneableLayout : public ::testing::Test {
protected:
    CloneableLayout() {
        g_destroyed.clear();
        m_row = Platform::Node::Create("Row");
        m_template = Platform::Node::Create("Template", m_row)->AddComponent<RowItem>();
        m_template->m_tint = 7;
        m_layout = Platform::Node::Create("Layout")->AddComponent<RowLayout>();
        m_layout->SetSource(m_template);
        m_layout->SetParent(m_row);
    }
    // Call this only after a Setup, because Elements() is null before the first one and is
    // dereferenced here.
    std::vector<RowItem*> Items() const {
        std::vector<RowItem*> out;
        for (const auto& ref : *m_layout->Elements()) out.push_back(ref.Get());
        return out;
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (RowItem* item : Items()) out.push_back(item->shown);
        return out;
    }

    // Declared before the node pointers, so the engine exists when the constructor body creates
    // the nodes.
    Platform::Engine m_engine;
    Platform::Node* m_row = nullptr;
    RowItem* m_template = nullptr;
    RowLayout* m_layout = nullptr;
};

TEST_F(CloneableLayout, GrowsByCopyingTheTemplateAndReusesElements) {
    EXPECT_EQ(m_layout->Elements(), nullptr);
    m_layout->Setup(Records({10, 11, 12}));
    EXPECT_FALSE(m_template->GetNode()->ActiveSelf());
    ASSERT_EQ(m_layout->ElementCount(), 3);
    const std::vector<RowItem*> first = Items();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        RowItem* item = first[i];
        EXPECT_NE(item, m_template);
        EXPECT_EQ(item->GetNode()->Parent(), m_row);
        // The template is child 0, so clone i sits at i + 1.
        EXPECT_EQ(m_row->GetChild(i + 1), item->GetNode()) << "copies follow the template in order";
        EXPECT_TRUE(item->GetNode()->ActiveInHierarchy());
        EXPECT_EQ(item->m_tint, 7) << "copied from the template";
    }
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12}));

    m_layout->Setup(Records({20, 21, 22, 23, 24}));
    const std::vector<RowItem*> second = Items();
    ASSERT_EQ(second.size(), 5u);
    // The first three elements are the very same objects as before; only two clones are added for
    // the five records.
    EXPECT_EQ(std::vector<RowItem*>(second.begin(), second.begin() + 3), first);
    EXPECT_EQ(Shown(), (std::vector<int>{20, 21, 22, 23, 24}));
    EXPECT_EQ(first[0]->setups, 2);
    EXPECT_EQ(second[4]->setups, 1);
    // Five elements and the template.
    EXPECT_EQ(m_row->ChildCount(), 6);
}

TEST_F(CloneableLayout, ShrinksFromTheEnd) {
    m_layout->Setup(Records({0, 1, 2, 3, 4}));
    const std::vector<RowItem*> made = Items();
    m_layout->Setup(Records({5, 6}));
    EXPECT_EQ(Items(), (std::vector<RowItem*>{made[0], made[1]}));
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(g_destroyed.empty()) << "destroyed at the end of the frame";
    m_engine.Step();
    // Items 0 and 1 were reused for records 5 and 6, so the ones that go are those still showing
    // 2, 3 and 4, taken from the back.
    EXPECT_EQ(g_destroyed, (std::vector<int>{4, 3, 2})) << "last first";
    EXPECT_EQ(m_row->ChildCount(), 3);

    m_layout->Setup({});
    EXPECT_EQ(m_layout->ElementCount(), 0);
    m_engine.Step();
    // Only the template is left.
    EXPECT_EQ(m_row->ChildCount(), 1);
}

TEST_F(CloneableLayout, ReusedElementsKeepTheirStateNewOnesAreActivated) {
    m_layout->Setup(Records({1, 2}));
    // A reused element is not switched on again, so this one stays hidden through the next Setup.
    // The new third element is active although its template is not.
    Items()[1]->GetNode()->SetActive(false);
    m_layout->Setup(Records({1, 2, 3}));
    EXPECT_FALSE(Items()[1]->GetNode()->ActiveSelf());
    EXPECT_TRUE(Items()[2]->GetNode()->ActiveSelf());
}

TEST_F(CloneableLayout, ActiveTemplateIsHiddenEvenForNoRecords) {
    ASSERT_TRUE(m_template->GetNode()->ActiveSelf());
    m_layout->Setup({});
    EXPECT_FALSE(m_template->GetNode()->ActiveSelf());
    // An empty input still creates the list, so afterwards it is empty rather than null.
    ASSERT_NE(m_layout->Elements(), nullptr);
    EXPECT_TRUE(m_layout->Elements()->empty());
    EXPECT_EQ(m_row->ChildCount(), 1);
}

TEST_F(CloneableLayout, DefaultsToItsOwnNodeAsParent) {
    RowLayout* own = Platform::Node::Create("Own")->AddComponent<RowLayout>();
    EXPECT_EQ(own->parent(), own->GetNode());
    own->SetSource(m_template);
    own->Setup(Records({1}));
    // No parent was set, so the clone goes under the layout's own node while the template stays
    // under the row.
    EXPECT_EQ(own->GetNode()->ChildCount(), 1);
}

TEST_F(CloneableLayout, UnderANodeThatNeverWokeItStillUsesItsOwnNode) {
    Platform::Node* hidden = Platform::Node::Create("Hidden");
    // A component added below an inactive node is not woken, so falling back to its own node must
    // not depend on a wake-up call.
    hidden->SetActive(false);
    Platform::Node* own = Platform::Node::Create("Own", hidden);
    RowLayout* layout = own->AddComponent<RowLayout>();
    layout->SetSource(m_template);
    layout->Setup(Records({1, 2}));
    EXPECT_EQ(layout->parent(), own);
    ASSERT_EQ(own->ChildCount(), 2);
    for (const auto& element : *layout->Elements()) EXPECT_EQ(element->GetNode()->Parent(), own);
}

TEST_F(CloneableLayout, Failures) {
    EXPECT_THROW(m_layout->ElementCount(), Platform::NullReferenceException);

    // A failing element stops the walk: earlier ones are set up, later ones keep their state.
    m_layout->Setup(Records({1, 2, 3}));
    // The elements show 1, 2 and 3. The first takes 4, the second throws on -1 and keeps 2, and
    // the third is never reached and keeps 3.
    EXPECT_THROW(m_layout->Setup(Records({4, -1, 6})), std::runtime_error);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 2, 3}));

    // An element destroyed behind the layout's back is reported, not touched.
    Platform::DestroyImmediate(Items()[2]->GetNode());
    EXPECT_THROW(m_layout->Setup(Records({7, 8, 9})), Platform::InvalidOperationException);
    // The walk goes from the front, so the first element already has its new record when the
    // destroyed third one is met.
    EXPECT_EQ(Items()[0]->shown, 7);

    RowLayout* empty = Platform::Node::Create("Empty")->AddComponent<RowLayout>();
    // This layout was never given a template to clone.
    EXPECT_THROW(empty->Setup(Records({1})), Platform::NullReferenceException);
}

}  // namespace

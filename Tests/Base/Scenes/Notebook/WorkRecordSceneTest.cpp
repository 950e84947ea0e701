// The work records: their menu order, and the scene file over records given or loaded from the store.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/WorkRecordCell.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/WorkRecordScene.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/CanvasGroup.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Notebook/RowNameLayout.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using UserDataTest::Done;
using namespace WorkRecord;

// The first n works of the shipped menu order.
std::vector<std::string> MenuWorks(size_t n) {
    std::vector<std::string> ids;
    for (const WorkId& id : WorkOrderMasterTable::WorkIds()) {
        // Checked before the lookup, so a longer menu is cut off at n works.
        if (ids.size() == n) break;
        // Menu ids without a work row are skipped, because the scene would leave their records out
        // and the expected rows would not match.
        if (WorkMasterTable::FindByWorkIdCanBeNull(id)) ids.push_back(id.Value());
    }
    // EXPECT_EQ is used because ASSERT_EQ cannot be used in a function that returns a value.
    EXPECT_EQ(ids.size(), n) << "the menu has fewer works";
    return ids;
}

// Reduces records to their ids, so that orders can be compared and printed.
std::vector<std::string> IdsOf(const std::vector<WorkRecordData>& records) {
    std::vector<std::string> ids;
    for (const WorkRecordData& r : records) ids.push_back(r.WorkId());
    return ids;
}

TEST(WorkRecordOrder, MenuPositionsWithWorksOutsideTheMenuFirstAndGoneWorksLeftOut) {
    const auto w = MenuWorks(4);
    // w[3] is a real work but is kept out of this order, which sets it apart from a work that no
    // longer exists.
    const std::vector<WorkId> order{WorkId(w[0]), WorkId(w[1]), WorkId(w[2])};
    struct Case {
        std::vector<std::string> given, expected;
    };
    // For w[1], w[3], w[0], the work outside the order goes first, then w[0] at position 0 and
    // w[1] at position 1. A repeated record is kept, not merged: w[1], w[1], w[0] gives w[0],
    // w[1], w[1].
    for (const Case& c : {Case{{w[2], w[0], w[1]}, {w[0], w[1], w[2]}},
                          Case{{w[1], w[3], w[0]}, {w[3], w[0], w[1]}},           // w[3] is not in this order
                          Case{{w[2], "retired_work", w[0]}, {w[0], w[2]}},        // no work row
                          Case{{w[1], w[1], w[0]}, {w[0], w[1], w[1]}}, Case{{}, {}}}) {
        std::vector<WorkRecordData> records;
        // Seals and completed missions stay empty, since only the id matters to the order.
        for (const std::string& id : c.given) records.emplace_back(id, std::vector<int>{}, std::vector<bool>{});
        EXPECT_EQ(IdsOf(WorkRecordScene::OrderedValid(records, order)), c.expected) << ::testing::PrintToString(c.given);
    }
    // Two works outside the order keep the order they were given in.
    std::vector<WorkRecordData> outside{{w[3], {}, {}}, {w[2], {}, {}}};
    EXPECT_EQ(IdsOf(WorkRecordScene::OrderedValid(outside, {WorkId(w[0])})), (std::vector<std::string>{w[3], w[2]}));
}

class WorkRecordSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        app.UseSceneFile("WorkRecordScene");
        // Real seal ids are taken from the master table, so the icons have something to show.
        for (const SealMaster& seal : SealMasterTable::All()) sealIds.push_back(seal.SealId());
        // The tests fill ten mission slots with ten different seals. A shorter table stops here
        // instead of being read past its end.
        ASSERT_GE(sealIds.size(), 10u);
    }
    // A null list makes the scene load the stored records; an empty list means the child has none.
    // Without withBack the scene gets an empty callback.
    void Open(std::shared_ptr<const std::vector<WorkRecordData>> records, bool withBack) {
        WorkRecordScene::Load(std::make_shared<WorkRecordSceneData>(nullptr, std::move(records), withBack ? std::function<void()>([this] { ++backs; }) : nullptr));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkRecordScene") != nullptr; }));
        app.Step(60);
    }
    // The shown rows, top first.
    std::vector<WorkRecordCell*> Rows() {
        auto cells = app.Find("Canvas/List")->GetComponentsInChildren<WorkRecordCell>(false);
        // Sorted by height on screen, highest first, so index 0 is the top row whatever the order
        // in the node tree.
        std::sort(cells.begin(), cells.end(), [](WorkRecordCell* a, WorkRecordCell* b) { return a->GetNode()->Position().y > b->GetNode()->Position().y; });
        return cells;
    }
    // Per mission slot: '#' a seal's outline is shown, '.' nothing.
    static std::string Slots(const WorkRecordCell& cell) {
        std::string out;
        // A missing icon and a hidden one both give a dot, so the string has one character per
        // slot and its position is the mission number minus 1.
        for (const auto& icon : cell.MissionIcons()) out += icon.Get() && icon.Get()->IsVisible() ? '#' : '.';
        return out;
    }
    static bool MedalShown(const WorkRecordCell& cell) {
        // The medal is judged by its CanvasGroup's alpha, not by whether its node exists. With no
        // group it counts as not shown.
        auto* group = cell.Medal()->GetNode()->GetComponent<Platform::CanvasGroup>();
        return group && group->alpha() > 0.0f;
    }

    App app;
    std::string childId;
    std::vector<int> sealIds;
    int backs = 0;
};

TEST_F(WorkRecordSceneTest, RowsInMenuOrderShowTheirMissionsSealsAndTheMedalOnlyWhenAllTenAreComplete) {
    const auto w = MenuWorks(3);
    std::vector<bool> nine(10, true);
    // Mission 10 alone is left incomplete, the closest case to a medal that must still not show
    // one.
    nine[9] = false;
    const std::vector<int> ten(sealIds.begin(), sealIds.begin() + 10);
    // Loader order is not menu order; the second record is short, with no-seal and unknown ids.
    auto records = std::make_shared<const std::vector<WorkRecordData>>(std::vector<WorkRecordData>{
        {w[2], {sealIds[0], 0, -1, 999999, sealIds[1]}, std::vector<bool>(5, true)},
        {"retired_work", ten, std::vector<bool>(10, true)},
        {w[0], ten, std::vector<bool>(10, true)},
        {w[1], ten, nine},
    });
    Open(records, true);
    EXPECT_FALSE(app.Shown("Canvas/EmptyText"));
    const auto rows = Rows();
    // Four records go in and three rows come out: the retired work has no work row.
    ASSERT_EQ(rows.size(), 3u);
    struct Expect {
        std::string workId, slots;
        bool medal;
    };
    // w[2] has five entries. The first and fifth are known seals; 0, -1 and 999999 show nothing,
    // and the five slots past the end of the record stay empty, giving #...#..... in all. w[1] has
    // its ten seals but no medal, because mission 10 is not complete.
    const Expect expected[] = {{w[0], "##########", true}, {w[1], "##########", false}, {w[2], "#...#.....", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i]->Record(), nullptr);
        EXPECT_EQ(rows[i]->Record()->WorkId(), expected[i].workId) << i;
        EXPECT_EQ(Slots(*rows[i]), expected[i].slots) << i;
        EXPECT_EQ(MedalShown(*rows[i]), expected[i].medal) << i;
    }
    // Taken before the taps, so no dialog covers the rows.
    app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "work-record.png").string());

    app.Tap("Canvas/BackButton");
    // The callback only counts, so the scene stays open and the row pointers can still be used for
    // the tap below.
    EXPECT_EQ(backs, 1);
    // A given callback takes the place of the detail page, so nothing may be recorded here.
    EXPECT_TRUE(app.playerDetailRecords.empty());
    Platform::UITestInput::Tap(rows[1]->GetNode()->GetChild(0));
    app.Step(30);
    EXPECT_TRUE(app.Shown("Canvas/DialogParent/WorkDetailDialog"));
}

TEST_F(WorkRecordSceneTest, WithoutRecordsItLoadsTheStoredOnesAndBackWithoutACallbackOpensTheDetailPage) {
    const auto w = MenuWorks(1);
    auto child = app.layer->Child(childId);
    // Completes the work's missions through the store, so that the scene has a record to load by
    // itself.
    Done(child->CompleteSelectionWorkForDebug({w[0]}, {10}));
    // Every mission cleared; mission 2's seal is taken back to "none".
    ASSERT_TRUE(Done(child->UpdateSelectionWorkMissionSeal(w[0], 2, 0, nullptr)));
    // The null list is the case under test: the row below can only come from the store.
    Open(nullptr, false);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Record()->WorkId(), w[0]);
    // The dot is in the second place, mission 2, whose seal was taken back to 0; the other nine
    // keep theirs.
    EXPECT_EQ(Slots(*rows[0]), "#.########");
    // The medal follows the completed missions, not the seals: taking a seal back does not undo
    // the mission.
    EXPECT_TRUE(MedalShown(*rows[0]));
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    ASSERT_NE(app.playerDetailRecords.back()->PlayerData, nullptr);
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData->PlayerId(), childId);
}

// Every work's name on a record row, at both 16:9 sizes: inside its card, right of the level and clear
// of the first mission's seal (a two-line name ran under it).
TEST_F(WorkRecordSceneTest, EveryWorkNameStaysBetweenTheLevelAndTheFirstSeal) {
    for (const TestSupport::WindowSize size : TestSupport::kSixteenByNine) {
        SCOPED_TRACE(size.width);
        // Set before Open, so that the scene loads at this size.
        Platform::Screen::SetSize(size.width, size.height);
        const auto w = MenuWorks(1);
        // The record needs a seal for its first mission, because that icon's box is the neighbour
        // the names are measured against.
        Open(std::make_shared<const std::vector<WorkRecordData>>(std::vector<WorkRecordData>{{w[0], {sealIds[0]}, {true}}}), true);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        Platform::Node* card = rows[0]->GetNode()->Find("Card");
        ASSERT_NE(card, nullptr);
        auto* name = card->GetComponentInChildren<WorkNameText>();
        ASSERT_NE(name, nullptr);
        // The row's own work does not matter, as its name is replaced by the others in turn; the
        // level and seal boxes are taken once, beforehand.
        NotebookTest::ExpectEveryWorkNameInside(*name, TestSupport::BoxOf(card),
                                                {{"level", TestSupport::BoxOf(card->Find("Level"))},
                                                 {"first seal", TestSupport::BoxOf(rows[0]->MissionIcons()[0].Get()->GetNode())}});
    }
}

TEST_F(WorkRecordSceneTest, AChildWithNoRecordSeesTheEmptyText) {
    // The list is empty but not null, so the scene is told there are no records and has to show
    // the text in place of rows.
    Open(std::make_shared<const std::vector<WorkRecordData>>(), true);
    EXPECT_TRUE(app.Shown("Canvas/EmptyText"));
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace MyProject

/*
 * Checks the rows behind the counting and maze exercises: picture paths and their loading, box
 * patterns with their rotated forms, and the lookup of tasks by id. Small rows built in the test
 * pin down the rules, the shipped tables are used to check that tasks and patterns fit together,
 * and fixture tables supply duplicate and damaged data. Tests that read table files open a
 * RootScope first, which chooses the folder, and an ErrorLines object collects what is logged
 * while it exists.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"

using namespace MyProject;
using Strings = std::vector<std::string>;

namespace {
std::vector<std::string> Samples(const std::vector<WorkNumberBoxCount1PatternMaster>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.Sample());
    return out;
}
}  // namespace

// The file name goes into the path as it stands. The capital letter and the space both survive, so
// the names in the table must match the files exactly.
TEST(UpToHundredSprite, PicturePathsKeepTheNamesUnchanged) {
    const UpToHundredSpriteMaster row("apple", "りんご", "apple_Ten", "apple one", "common_sprite/101_common_sprite.ogg", Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(row.TenSpritePath(), "Sprites/up_to_hundred_sprite/apple_Ten.png");
    EXPECT_EQ(row.OneSpritePath(), "Sprites/up_to_hundred_sprite/apple one.png");
}

TEST(UpToHundredSprite, AFailedLoadFailsThePairAndAnEmptyListCompletesAtOnce) {
    Platform::Engine engine;
    const UpToHundredSpriteMaster row("apple", "りんご", "apple_ten", "apple_one", "", Platform::Color());
    // Without an owner the loader cancels at once: the pair fails with it, it never yields half a pair.
    auto pair = row.LoadSpritesAsync(nullptr);
    // Nothing in this test runs a frame, so the task must already be finished when the call
    // returns. GetResult is where the cancellation comes out as an exception.
    ASSERT_TRUE(pair.IsCompleted());
    EXPECT_THROW(pair.GetResult(), Platform::OperationCanceledException);
    // For a list, one failed row fails the whole result. The caller gets an exception and not a
    // shorter list.
    auto all = UpToHundredSpriteMasterExtensionMethods::LoadSpritesAllAsync({&row}, nullptr);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_THROW(all.GetResult(), Platform::OperationCanceledException);
    // The owner is null here as well, yet the call succeeds, because with no rows there is nothing
    // to load.
    auto none = UpToHundredSpriteMasterExtensionMethods::LoadTenSpritesAsync({}, nullptr);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.GetResult().empty());
}

// A rotatable row gives itself, a quarter turn clockwise and a half turn, in that order. For the
// quarter turn each column is read from the bottom up: the columns of 100 over 111 give 11, 10 and
// 10. The three-quarter turn is not produced.
TEST(BoxPatterns, RotatableRowsGiveThreeTurnsTheOthersThemselves) {
    const std::vector<WorkNumberBoxCount1PatternMaster> rows{WorkNumberBoxCount1PatternMaster("100\n111", 4, true),
                                                             WorkNumberBoxCount1PatternMaster("22", 4, false)};
    const auto rotated = WorkNumberBoxCount1PatternMasterTable::Rotate(rows);
    EXPECT_EQ(Samples(rotated), (Strings{"100\n111", "11\n10\n10", "111\n001", "22"}));
    // Turning moves the boxes but does not change how many there are, so the count is carried
    // over.
    for (const auto& row : rotated) EXPECT_EQ(row.Count(), 4);
    // Turned rows keep their rotate flag. Passing the result through Rotate again would therefore
    // turn them a second time, so it should be given stored rows only.
    EXPECT_TRUE(rotated[1].IsRotate());
    EXPECT_FALSE(rotated[3].IsRotate());
}

TEST(BoxPatterns, ShippedRotatedAllIsBuiltOnceFromTheStoredRows) {
    // Opened before the first table call so that the rows are read from the shipped content.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto& stored = WorkNumberBoxCount1PatternMasterTable::All();
    const auto& rotated = WorkNumberBoxCount1PatternMasterTable::RotatedAll();
    EXPECT_EQ(&rotated, &WorkNumberBoxCount1PatternMasterTable::RotatedAll());
    size_t expected = 0;
    // A rotatable row stands for three entries and any other for one, which gives the expected
    // size without repeating the rotation itself.
    for (const auto& row : stored) expected += row.IsRotate() ? 3 : 1;
    EXPECT_EQ(rotated.size(), expected);
    // Every count a task can ask for has a pattern.
    for (const WorkNumberBoxCount1Master& task : WorkNumberBoxCount1MasterTable::All())
        for (int count : task.CorrectCount()) {
            // The search uses the stored rows, which is enough because rotation leaves the count
            // as it was.
            const bool found = std::any_of(stored.begin(), stored.end(), [&](const auto& p) { return p.Count() == count; });
            EXPECT_TRUE(found) << "task " << task.TaskId() << " count " << count;
        }
    EXPECT_NE(WorkNumberBoxCount1MasterTable::FindByTaskId(1), nullptr);
    EXPECT_EQ(WorkNumberBoxCount1MasterTable::FindByTaskIdCanBeNull(999), nullptr);
    EXPECT_EQ(WorkNumberBoxCount1MasterTable::TaskIds().front(), 1);
}

// A repeated key is noticed at the lookup, which logs one message and throws. All still returns
// both rows afterwards, since reading the list does not need the keys to be unique.
TEST(BoxTasks, DuplicateTaskIdLogsTheTableMessage) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    MasterTest::ErrorLines errors;
    KeyedResourceMasterTable<WorkNumberBoxCount1Master, int> table("work_number_box_count_1", "taskId", &WorkNumberBoxCount1Master::ParseTable,
                                                                   [](const WorkNumberBoxCount1Master& r) { return r.TaskId(); });
    EXPECT_THROW(table.FindBy(1), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, Strings{"work_number_box_count_1 マスタの taskId に重複があります"});
    EXPECT_EQ(table.All().size(), 2u);
}

// This is a plain search through a list, so repeated ids are no error, unlike in a keyed table.
// Two rows have id 2, and the pointer to the earlier one comes back.
TEST(NumberTaskRows, FoundByTaskIdFirstMatch) {
    const std::vector<WorkNumberBeginnerPatternMaster> rows{WorkNumberBeginnerPatternMaster(1, {1, 2}), WorkNumberBeginnerPatternMaster(2, {3}),
                                                            WorkNumberBeginnerPatternMaster(2, {4})};
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 2), &rows[1]);
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 3), nullptr);
    const WorkNumberSelectObject1Master select(4, {5, 6});
    EXPECT_EQ(select.TotalCounts(), (std::vector<int>{5, 6}));
    const auto back = WorkNumberBlockSelectCount1Master::ParseTable(R"({"m_all": [{"a": 3, "b": [2, 4]}]})", "work_number_block_select_count_1");
    EXPECT_EQ(back.at(0).Numbers(), (std::vector<int>{2, 4}));
}

TEST(MazeTaskRows, GridSizesAreIndependentAndFirstMatchWins) {
    const std::vector<WorkGridMazeMaster> grids{WorkGridMazeMaster(1, 4, 3), WorkGridMazeMaster(2, 3, 4), WorkGridMazeMaster(2, 5, 5)};
    const WorkGridMazeMaster* two = IHasTaskIdMasterExtensionMethods::FindByTaskId(grids, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Column(), 3);
    EXPECT_EQ(two->Row(), 4);
    // The two sizes differ on purpose. With a square grid, a swap of column and row would go
    // unnoticed.
    EXPECT_NE(grids[0].Column(), grids[0].Row());
    const WorkTaskMazeCharactersMaster one(1, 3, 3, {"あ"});
    EXPECT_EQ(one.Characters(), Strings{"あ"});
    const WorkTaskMazeMaster patterns(1, 4, 4, {3, 5});
    const IHasPatternIdsMaster& ids = patterns;
    EXPECT_EQ(ids.PatternIds(), (std::vector<int>{3, 5}));
}

TEST(MazeTaskRows, TemplateRowsLoadAsStoredAndDamageIsNamed) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    MasterTest::ErrorLines errors;
    auto table = CmazeTaskMaster::LoadTableObject("Master/cmaze_task");
    ASSERT_EQ(table->All().size(), 2u);
    const CmazeTaskMaster& first = table->All()[0];
    EXPECT_EQ(first.MissionNumber(), 1);
    EXPECT_EQ(first.TaskNumber(), 2);
    EXPECT_EQ(first.SpeechText(), "あかい  みちを  とおって  ごーるしよう");
    EXPECT_EQ(first.TemplateName(), "cmaze_1_2");
    try {
        // The damage is in the second row, which the message calls row 1 because rows are counted
        // from 0. The good table above shows that the same fixture folder loads normally.
        MazeTaskMaster::LoadTableObject("Master/maze_task_damaged");
        ADD_FAILURE();
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("maze_task_damaged row 1 field 'b'"), std::string::npos) << e.what();
    }
    // The count is taken before the missing table is tried, so it covers the damaged load alone. A
    // missing file has an exception type of its own, apart from the one for bad data.
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_THROW(JigsawTaskMaster::LoadTableObject("Master/jigsaw_task_missing"), MasterTableMissingException);
}

// Works sharing one task table each check their own rows: the ids their missions play with their row.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/KanjiHide2Controller.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::KanjiRowFixtureTest {
namespace {

// The rows differ in nothing but their id, so a test can tell them apart by id alone. A comma goes
// in once the text is longer than the opening bracket: {3, 501} gives two rows with a comma
// between them, and an empty list gives "[]".
std::string TaskRows(const std::vector<int>& ids) {
    std::string rows = "[";
    for (int id : ids) rows += (rows.size() > 1 ? ", " : "") + std::string(R"({"a": )") + std::to_string(id) + R"(, "b": ["月"], "c": [], "d": [], "e": []})";
    return rows + "]";
}

// The shipped weekday work 3 plays tasks 1 to 10 with its row; here its row reads a fixture table.
struct SharedTable {
    // The row keeps the shipped id while its tasks table points at the fixture, so the missions of
    // the shipped work are checked against the ids a test passes in.
    explicit SharedTable(const std::vector<int>& ids)
        : fixture({"kinds.json"},
                  R"({"rows": [{"id": "kanji_day_of_week_3_1", "name": "Fixture", "kind": "KanjiTraceSample",
                      "tables": {"tasks": "Master/fixture_shared"}, "title": {"text": "x", "voices": []}}]})",
                  {{"Master/fixture_shared", TaskRows(ids)}}),
          board(fixture, "kanji_day_of_week_3_1") {}
    // Only the work id varies; the row and its tables stay those of the board. That is how two
    // works can be compared over one and the same table.
    WorkMixPatternSetupData Data(const char* work) {
        WorkMixPatternSetupData data(board.host.get(), WorkId(work), MissionNumber(1), 1, 1, false, true);
        data.SetRow(&board.tables.Row(), &board.tables);
        return data;
    }
    // The ids the check of the work is handed.
    std::vector<int> Checked(const char* work) {
        // The lambda stands in for a work's own check and just notes the ids it is given, in table
        // order. When RowTasks refuses the table, the exception passes through to the caller and
        // no list is returned.
        std::vector<int> ids;
        KanaTaskTable::RowTasks<WorkKanjiMissionMaster>(Data(work), [&](const MasterTableObject<WorkKanjiMissionMaster>& rows, const std::string&) {
            for (const auto& row : rows) ids.push_back(row.TaskId());
        });
        return ids;
    }
    // The fixture has to be declared before the board: members are built in this order, and the
    // board is built from the fixture.
    KanjiRowFixture fixture;
    RowBoard board;
};

// Order matters here, since the vectors are compared element by element.
const std::vector<int> kPlayed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Rows 501 and 502 are in the table but are not played by this work, so twelve rows go in and ten
// reach the check.
TEST(KanjiSharedTaskTable, AWorkChecksTheRowsItsMissionsPlayAndNoneOfAnotherWorks) {
    SharedTable table({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 501, 502});
    EXPECT_EQ(table.Checked("kanji_day_of_week_3"), kPlayed);
}

// Without missions there are no ids to narrow the table by, so even row 501 is handed over.
TEST(KanjiSharedTaskTable, AWorkWithoutMissionsOwnsTheWholeTable) {
    SharedTable table({3, 501});
    EXPECT_EQ(table.Checked("W_NO_MISSIONS"), (std::vector<int>{3, 501}));
}

// Row 3 is left out while the unrelated 501 stays, so the refusal has to come from the played ids
// and not from the size of the table.
TEST(KanjiSharedTaskTable, APlayedTaskWithoutARowIsRefusedNamingIt) {
    SharedTable table({1, 2, 4, 5, 6, 7, 8, 9, 10, 501});
    try {
        table.Checked("kanji_day_of_week_3");
        // Without this line a table that is wrongly taken would let the test pass, because the
        // catch block would never run.
        ADD_FAILURE() << "a missing task was taken";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), "Master/fixture_shared: task 3: no row");
    }
}

// --- a pattern table with a repeated pattern id ---

using Hide = WorkKanjiHide1PatternMaster;

// Id 1 is repeated but id 2 is looked up: a repeat anywhere spoils the whole table, not just the
// lookups of that id. Looking up twice shows that the second call throws and logs again, hence two
// equal lines.
TEST(KanjiPatternTable, EveryLookupInATableWithARepeatedPatternIdLogsTheDuplicateAndThrowsAndAnAbsentIdIsNothing) {
    Platform::Engine engine;
    MasterTest::ErrorLines errors;
    const MasterTableObject<Hide> twice({Hide(1, "日", "", "目白田口"), Hide(2, "木", "", "本林休体"), Hide(1, "大", "", "犬太天夫")});
    for (int lookup = 0; lookup < 2; ++lookup)
        EXPECT_THROW(KanaTaskTable::PatternRowIn(twice, "Master/work_kanji_hide_1_pattern", 2), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, std::vector<std::string>(2, "work_kanji_hide_1_pattern マスタの patternId に重複があります"));

    // The lines of the first half are dropped, so that the last expectation counts only what the
    // sound table logs.
    errors.lines.clear();
    const MasterTableObject<Hide> once({Hide(1, "日", "", "目白田口"), Hide(2, "木", "", "本林休体")});
    // The address is compared, so the lookup has to return the row inside the table and not a
    // copy. The pointer is good only as long as the table lives.
    EXPECT_EQ(KanaTaskTable::PatternRowIn(once, "Master/work_kanji_hide_1_pattern", 2), &once.All()[1]);
    EXPECT_EQ(KanaTaskTable::PatternRowIn(once, "Master/work_kanji_hide_1_pattern", 3), nullptr);
    EXPECT_TRUE(errors.lines.empty()) << "an absent id is not logged";
}

// Both rows carry id 1 with different kanji. The duplicate has to surface as its own exception
// type, and the single logged line names the table by the last part of its path:
// "Master/fixture_hide" becomes "fixture_hide".
TEST(KanjiPatternTable, AWorkWhosePatternTableRepeatsAnIdFailsItsSetupWithTheDuplicateNotItsOwnCheck) {
    KanjiRowFixture fixture({"moji_kanji_multi.json"},
                            R"({"rows": [{"id": "fixture_hide", "name": "Fixture", "kind": "KanjiHide2",
                                "tables": {"patterns": "Master/fixture_hide"}, "title": {"text": "x", "voices": []}}]})",
                            {{"Master/fixture_hide", R"([{"a": 1, "b": "日", "c": "", "d": "目白田口"}, {"a": 1, "b": "木", "c": "", "d": "本林休体"}])"}});
    RowBoard board(fixture, "fixture_hide");
    MasterTest::ErrorLines errors;
    auto* work = board.Place<Kanji::KanjiHide::KanjiHide2::KanjiHide2Controller>("Work/KanjiHide2");
    ASSERT_NE(work, nullptr);
    auto setup = work->SetupAsync(board.Data(1));
    // The setup has to be finished before GetResult, which is where its stored exception is
    // thrown.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, std::vector<std::string>{"fixture_hide マスタの patternId に重複があります"});
}

}  // namespace
}  // namespace MyProject::KanjiRowFixtureTest

// Works sharing one task table each check their own rows: the ids their missions play with their row.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::KanjiRowFixtureTest {
namespace {

std::string TaskRows(const std::vector<int>& ids) {
    std::string rows = "[";
    for (int id : ids) rows += (rows.size() > 1 ? ", " : "") + std::string(R"({"a": )") + std::to_string(id) + R"(, "b": ["月"], "c": [], "d": [], "e": []})";
    return rows + "]";
}

// The shipped weekday work 3 plays tasks 1 to 10 with its row; here its row reads a fixture table.
struct SharedTable {
    explicit SharedTable(const std::vector<int>& ids)
        : fixture({"moji_kanji_cores.json"},
                  R"({"rows": [{"id": "kanji_day_of_week_3_1", "name": "Fixture", "kind": "KanjiTraceSample",
                      "tables": {"tasks": "Master/fixture_shared"}, "title": {"text": "x", "voices": []}}]})",
                  {{"Master/fixture_shared", TaskRows(ids)}}),
          board(fixture, "kanji_day_of_week_3_1") {}
    WorkMixPatternSetupData Data(const char* work) {
        WorkMixPatternSetupData data(board.host.get(), WorkId(work), MissionNumber(1), 1, 1, false, true);
        data.SetRow(&board.tables.Row(), &board.tables);
        return data;
    }
    // The ids the check of the work is handed.
    std::vector<int> Checked(const char* work) {
        std::vector<int> ids;
        KanaTaskTable::RowTasks<WorkKanjiMissionMaster>(Data(work), [&](const MasterTableObject<WorkKanjiMissionMaster>& rows, const std::string&) {
            for (const auto& row : rows) ids.push_back(row.TaskId());
        });
        return ids;
    }
    KanjiRowFixture fixture;
    RowBoard board;
};

const std::vector<int> kPlayed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(KanjiSharedTaskTable, AWorkChecksTheRowsItsMissionsPlayAndNoneOfAnotherWorks) {
    SharedTable table({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 501, 502});
    EXPECT_EQ(table.Checked("kanji_day_of_week_3"), kPlayed);
}

TEST(KanjiSharedTaskTable, AWorkWithoutMissionsOwnsTheWholeTable) {
    SharedTable table({3, 501});
    EXPECT_EQ(table.Checked("W_NO_MISSIONS"), (std::vector<int>{3, 501}));
}

TEST(KanjiSharedTaskTable, APlayedTaskWithoutARowIsRefusedNamingIt) {
    SharedTable table({1, 2, 4, 5, 6, 7, 8, 9, 10, 501});
    try {
        table.Checked("kanji_day_of_week_3");
        ADD_FAILURE() << "a missing task was taken";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), "Master/fixture_shared: task 3: no row");
    }
}

}  // namespace
}  // namespace MyProject::KanjiRowFixtureTest

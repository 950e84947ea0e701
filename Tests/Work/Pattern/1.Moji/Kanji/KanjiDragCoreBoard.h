#pragma once
// What the tests of the drag group's kanji cores share: a core's kind run as a work row with a small
// fixture task table, and the check that a failed set-up names what it refuses.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"

namespace MyProject::KanjiDragTest {

// Tests/Fixtures/<folder>.
inline std::filesystem::path Fixtures(const std::string& folder) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "Fixtures" / folder;
}

struct Board : KanaCoreTest::KanaCoreBoard {
    // The core's set-up as a row of its kind whose "tasks" is the fixture table (a path under
    // Tests/Fixtures/<fixtures>), run to its end; the row, its tables and the set-up data stay with the board.
    Platform::Task<> SetupAsRow(IWorkMixPatternBase* core, const std::string& kind, const std::string& fixtures, const std::string& tasks, int taskId,
                                std::map<std::string, WorkParamValue, std::less<>> params = {}) {
        Platform::Resources::AddSearchRoot(Fixtures(fixtures).string());
        const WorkKind* found = WorkRows::Shipped().FindKind(kind);
        EXPECT_NE(found, nullptr) << kind;
        row = std::make_unique<WorkRow>(kind + "_test", kind + "Test", found, std::move(params),
                                        std::map<std::string, std::string, std::less<>>{{"tasks", tasks}},
                                        std::map<std::string, WorkRowTitle, std::less<>>{}, "test");
        tables = std::make_unique<WorkRowTables>(*row);
        data = std::make_unique<WorkMixPatternSetupData>(SetupData(taskId));
        data->SetRow(row.get(), tables.get());
        Platform::Task<> setup = core->SetupAsync(*data);
        EXPECT_TRUE(Finish(setup));
        return setup;
    }

    // The set-up fails with an InvalidOperationException whose message holds every one of named.
    void ExpectRefused(Platform::Task<> setup, const std::vector<std::string>& named) {
        ASSERT_TRUE(Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            for (const std::string& name : named) EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }

    // The set-up fails at the load check of its task table, the message holding every one of named.
    static void ExpectTableRefused(Platform::Task<> setup, const std::vector<std::string>& named) {
        try {
            setup.GetResult();
            ADD_FAILURE() << "the table is taken";
        } catch (const MasterDataException& e) {
            for (const std::string& name : named) EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }

    void ExpectReadThenAnsweredOnce();

    std::unique_ptr<WorkRow> row;
    std::unique_ptr<WorkRowTables> tables;
    std::unique_ptr<WorkMixPatternSetupData> data;
};

// After the last right answer: the words are still being read (taps blocked, no answer yet), then
// the task is answered right exactly once.
inline void ExpectReadThenAnsweredOnce(KanaCoreTest::KanaCoreBoard& board) {
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the words are read first";
    EXPECT_TRUE(board.host->answers.empty());
    ASSERT_TRUE(board.UntilAnswers(1, 2400));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

inline void Board::ExpectReadThenAnsweredOnce() { KanjiDragTest::ExpectReadThenAnsweredOnce(*this); }

}  // namespace MyProject::KanjiDragTest

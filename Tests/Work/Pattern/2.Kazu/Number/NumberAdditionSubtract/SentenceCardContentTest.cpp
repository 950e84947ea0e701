// The number-card word problems' shipped rows against their screens: every task of the missions has a
// row, and every formula a task can draw is one its screen can lay out (the check the kind runs on the
// first task). A row over formulas the three-box screen cannot take is refused naming the task row
// and the formula.
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/MissionTaskIds.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore12/NumberAdditionSubtractSentenceCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore7/NumberAdditionSubtractSentenceCore7Controller.h"

namespace MyProject {
namespace {

namespace Core = NumberAdditionSubtractSentenceCore;

Core::Limits LimitsOf(const WorkRow& row) {
    if (row.Kind().name == "NumberAdditionSubtractSentenceCore7") return Core::NumberAdditionSubtractSentenceCore7Controller::RowLimits();
    if (row.Kind().name == "NumberAdditionSubtractSentenceCore12") return Core::NumberAdditionSubtractSentenceCore12Controller::RowLimits();
    return {};
}

WorkMixPatternSetupData TaskData(const std::string& workId, int taskId) {
    return WorkMixPatternSetupData(nullptr, WorkId(workId), MissionNumber(1), taskId, 1, false, true);
}

TEST(SentenceCardContent, EveryMissionTaskDrawsFormulasItsScreenCanLayOut) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    for (const char* workId : {"number_addition_sentence_5", "number_addition_sentence_12", "number_subtract_sentence_4", "number_subtract_sentence_5",
                               "number_subtract_sentence_6", "number_subtract_sentence_12"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow row(std::string(workId) + "_1");
        const std::set<int> taskIds = TestSupport::MissionTaskIds(workId);
        EXPECT_EQ(taskIds.size(), 50u) << "ten missions of five tasks";
        for (int taskId : taskIds) {
            // The first draw checks every task row against the screen's limits.
            EXPECT_NO_THROW(Core::Pick(row.Attach(TaskData(workId, taskId)), LimitsOf(row.Row()))) << "task " << taskId;
        }
    }
}

// A row of the three-box screen's kind over the formula table with operands 0.
WorkRows RowOverAllAdditions() {
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Work/Rows/number_sentence_card.json");
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("//", 0) != 0) text += line + "\n";
    nlohmann::json file = nlohmann::json::parse(text);
    nlohmann::json row;
    for (const auto& r : file["rows"])
        if (r["id"] == "number_addition_sentence_12_1") row = r;
    row["id"] = "fixture_1";
    row["tables"]["formulas"] = "Master/work_number_addition_1_pattern";
    file["rows"] = nlohmann::json::array({row});
    return WorkRows::Parse({{"fixture_rows.json", file.dump()}}, [](const std::string&) { return true; });
}

TEST(SentenceCardContent, TheThreeBoxScreenRefusesARowThatCanDrawAnOperandZero) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const WorkRows rows = RowOverAllAdditions();
    const WorkRow* row = rows.Find("fixture_1");
    ASSERT_NE(row, nullptr);
    WorkRowTables tables(*row);
    WorkMixPatternSetupData data = TaskData("fixture", 1);
    data.SetRow(row, &tables);
    try {
        Core::Pick(data, Core::NumberAdditionSubtractSentenceCore12Controller::RowLimits());
        ADD_FAILURE() << "a formula with an operand 0 was let through";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("task row 1"), std::string::npos) << what;
        EXPECT_NE(what.find("operand 0"), std::string::npos) << what;
    }
    // The same row suits the one-box screen: every addition of a total from 2 has two different numbers.
    WorkRowTables fresh(*row);
    data.SetRow(row, &fresh);
    EXPECT_NO_THROW(Core::Pick(data, Core::NumberAdditionSubtractSentenceCore7Controller::RowLimits()));
}

}  // namespace
}  // namespace MyProject

// The shipped rows the three-number additions read: every task the missions give has its row, every
// row passes the load check of each screen its table feeds (the yes-or-no screen's neighbours, the
// written screen's one digit), the totals are the family's, and every fixed voice of the titles speaks.
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Master/Generated/WorkNumberAdditionThreeTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeNew/NumberAdditionThreeNew3/NumberAdditionThreeNew3Controller.h"

namespace MyProject {
namespace {

namespace Three = NumberAdditionThree;

// The two task tables have different row types. Reducing both to the same id and totals lets one
// check serve them, for each row type that offers TaskId and ResultNumbers.
template <class Row>
std::vector<Three::TaskTotals> Totals(const MasterTableObject<Row>& table) {
    std::vector<Three::TaskTotals> out;
    for (const Row& row : table.All()) out.push_back({row.TaskId(), row.ResultNumbers()});
    return out;
}

struct Family {
    const char* picker;
    const char* table;
    // Both bounds are inclusive: for carry_up a total of 10 or 18 passes, while 9 or 19 fails.
    int lowest;
    int highest;
    Three::Limits limits;  // the strictest screen the table feeds
};

TEST(NumberAdditionThreeContent, EveryTaskRowPassesTheLoadCheckOfEveryScreenItFeeds) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = Three::Problems::Load("Master/work_number_addition_three_1_pattern");
    // The sums are checked on the problem rows themselves, since the check of the tasks below is
    // handed these same rows.
    for (const WorkNumberAdditionThree1PatternMaster& p : problems->All())
        EXPECT_EQ(p.FirstNumber() + p.SecondNumber() + p.ThirdNumber(), p.ResultNumber()) << p.FormulaTextWithResultNumber();
    // The new family takes its limit from the controller's own constant, so a change to that
    // screen's maximum is tested against the shipped rows at once.
    const std::vector<Family> families{
        {"carry_up", "Master/work_number_addition_three_carry_up_1", 10, 18, {true, -1}},
        {"new", "Master/work_number_addition_three_new_1", 3, 9, {true, NumberAdditionThreeNew::NumberAdditionThreeNew3::NumberAdditionThreeNew3Controller::MAX_RESULT}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.table);
        // Each table needs its own master class to load it, so the picker decides here; both
        // branches end in the same vector type.
        const std::vector<Three::TaskTotals> tasks = std::string(family.picker) == "carry_up"
                                                         ? Totals(*WorkNumberAdditionThreeCarryUp1Master::LoadTableObject(family.table))
                                                         : Totals(*WorkNumberAdditionThreeNew1Master::LoadTableObject(family.table));
        // A refused row shows up as an exception. The expectation records it and lets the range
        // and id checks still run.
        EXPECT_NO_THROW(Three::CheckTasks(tasks, *problems, family.limits, family.table));
        std::set<int> ids;
        for (const Three::TaskTotals& task : tasks) {
            ids.insert(task.taskId);
            for (int total : task.totals) {
                EXPECT_GE(total, family.lowest) << "task " << task.taskId;
                EXPECT_LE(total, family.highest) << "task " << task.taskId;
            }
        }
        // Only gaps between 1 and 50 are reported; repeated ids fall together in the set, and ids
        // beyond 50 are not objected to.
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(ids.count(id)) << "no row for task " << id;
    }
}

// Ties each work's picker to its task table and id prefix, then looks up its title voices in the
// shipped voice table.
TEST(NumberAdditionThreeContent, EveryWorkReadsTheTaskTableOfItsPickerAndItsTitleVoicesSpeak) {
    Platform::Engine engine;
    std::ifstream in(MasterTest::RepoDir() / "Resources/Voice/voice_table.json");
    // If the file cannot be opened, the parser meets empty input and throws, so the test fails
    // here and does not go on with no voices.
    const nlohmann::json voices = nlohmann::json::parse(in)["voices"];
    int works = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (row.Kind().name.rfind("NumberAdditionThree", 0) != 0) continue;
        SCOPED_TRACE(row.Id());
        ++works;
        const std::string picker = row.String("picker");
        // The picker is part of the path: carry_up has to give
        // Master/work_number_addition_three_carry_up_1.
        EXPECT_EQ(row.TablePath("tasks"), "Master/work_number_addition_three_" + picker + "_1");
        EXPECT_EQ(row.TablePath("problems"), "Master/work_number_addition_three_1_pattern");
        // Position 0 means the id begins with the prefix. Any picker other than carry_up is held
        // to the prefix of the new family.
        EXPECT_EQ(row.Id().find(picker == "carry_up" ? "number_addition_three_carry_up_" : "number_addition_three_new_"), 0u);
        for (const std::string& voice : row.Title().voices) {
            // A name opening with a brace is not a fixed file name, so there is no key to look up.
            if (voice.front() == '{') continue;
            // The table's keys have no extension, so the last four characters are cut off; this
            // relies on each fixed name ending in .ogg.
            const std::string key = voice.substr(0, voice.size() - std::string(".ogg").size());
            EXPECT_TRUE(voices.contains(key)) << voice << " is not spoken";
        }
    }
    // The exact count keeps the test from passing when the prefix matches no row, and it has to
    // change when a work is added or removed.
    EXPECT_EQ(works, 10);
}

}  // namespace
}  // namespace MyProject

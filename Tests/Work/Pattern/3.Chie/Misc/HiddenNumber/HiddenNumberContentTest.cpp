// Every shipped row of the hidden-number works: each task of the three works can be dealt, and no
// number a screen may offer as wrong also hides in the name in any of its readings.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberRows.h"

namespace MyProject {
namespace {

using Pattern = WorkWisdomHiddenNumber1PatternMaster;
namespace Rows = HiddenNumber::HiddenNumberRows;

TEST(HiddenNumberContent, EveryShippedTaskCanBeDealtAndEachWorkHasTenMissionsOfFive) {
    KanaCoreTest::KanaCoreBoard board;
    struct Case { const char* work; int wrongCount; };
    for (const Case& c : {Case{"hidden_number_1", 0}, Case{"hidden_number_2", HiddenNumber::HiddenNumber2::HiddenNumber2Controller::kWrongCount},
                          Case{"hidden_number_3", HiddenNumber::HiddenNumber3::HiddenNumber3Controller::kWrongCount}}) {
        const TestSupport::ShippedWorkRow row(std::string(c.work) + "_1");
        const std::string table = row.Row().TablePath("tasks");
        const auto patterns = Pattern::LoadTableObject(row.Row().TablePath("patterns"));
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(table);
        EXPECT_NO_THROW(Rows::Validate(*tasks, table, *patterns, c.wrongCount)) << c.work;
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(c.work, tasks->All());
    }
}

// A child who finds ご in いちご or く in くれよん would be told wrong: such numbers are excluded.
TEST(HiddenNumberContent, NoWrongChoiceHidesInTheNameToo) {
    KanaCoreTest::KanaCoreBoard board;
    const std::vector<std::vector<std::string>> readings = {
        {}, {"いち"}, {"に"}, {"さん"}, {"よん", "し"}, {"ご"}, {"ろく"}, {"なな", "しち"}, {"はち"}, {"きゅう", "く"}};
    const auto patterns = Pattern::LoadTableObject("Master/work_wisdom_hidden_number_1_pattern");
    ASSERT_FALSE(patterns->All().empty());
    for (const Pattern& row : *patterns)
        for (int wrong : Rows::WrongNumbers(row))
            for (const std::string& reading : readings[static_cast<size_t>(wrong)])
                EXPECT_EQ(row.CommonSpriteName().find(reading), std::string::npos) << row.CommonSpriteName() << " offers " << wrong;
}

}  // namespace
}  // namespace MyProject

// The any-number works on their shipped templates: the numerals of the row at different places among
// pictures only, whatever the row; the title of one or all without a voice; the rows refused at load
// and the shipped rows against their rules.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaAnyMaster/Master/Generated/Scripts/Runtime/KanaAnyMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter1CoreController.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter2CoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/SelectAnyNumber/SelectAnyNumberController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectAnyNumber::SelectAnyNumberController;
using Row = WorkCharacterSelectAnyNumber1Master;

// Makes a table with a single row of task id 1, the id that SetupData(1) asks for in the draws and
// that the refusal messages name as "task 1". The tests vary only the item total, the counts that
// may be drawn and the numerals.
std::shared_ptr<const SelectAnyNumberController::Table> OneTask(int total, std::vector<int> counts, const char* numbers) {
    return std::make_shared<const SelectAnyNumberController::Table>(std::vector<Row>{Row(1, total, std::move(counts), numbers)});
}

TEST(SelectAnyNumber, TheRowsNumeralsAtDifferentPlacesAmongPicturesOnlyUnderATitleWithoutVoice) {
    KanaCoreBoard board;
    struct Case { const char* templatePath; const char* patternId; };
    for (const Case& c : {Case{"Work/SelectAnyNumber1", "select_any_number_1_1"}, Case{"Work/SelectAnyNumber2", "select_any_number_2_1"}}) {
        const TestSupport::ShippedWorkRow shipped(c.patternId);
        for (const char* titleCase : {"all", "one"}) EXPECT_TRUE(shipped.Title({}, titleCase).voices.empty()) << c.patternId;
        // The two texts must differ, or the comparison with the host's title further down could
        // not tell which case the work chose.
        EXPECT_NE(shipped.Title({}, "all").text, shipped.Title({}, "one").text);
        std::set<size_t> counts;
        // How many numerals are shown is drawn anew at each setup, so one run proves little.
        // Twenty runs are gathered in counts, and both 1 and 2 must have turned up by the end.
        for (int draw = 0; draw < 20; ++draw) {
            auto* work = board.Place<SelectAnyNumberController>(c.templatePath);
            // A row of few numerals and many items: every other item is still a picture.
            work->SetMasterTable(OneTask(7, {1, 2}, "38"));
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
            std::vector<std::string> characters;
            // The two templates carry different cores, one for tapping and one for dragging.
            // Whichever is found under the task decides how the items are read, and the checks are
            // the same for both.
            if (auto* tap = board.task->GetComponentInChildren<SelectAnyCharacter1CoreController>()) {
                characters = tap->Characters();
                EXPECT_TRUE(tap->NumberButtons().empty()) << "no other numerals";
                // Numerals and pictures together fill the total: two numerals leave five pictures,
                // one leaves six.
                EXPECT_EQ(tap->SpriteButtons().size() + characters.size(), 7u);
            } else {
                auto* drag = board.task->GetComponentInChildren<SelectAnyCharacter2CoreController>();
                ASSERT_NE(drag, nullptr);
                characters = drag->Characters();
                EXPECT_TRUE(drag->Numbers().empty()) << "no other numerals";
                EXPECT_EQ(drag->Pictures().size() + characters.size(), 7u);
            }
            // A set drops repeats, so the sizes agree only when no numeral is shown twice: 3 and 8
            // give 2 and 2, but 3 and 3 would give 1 and 2.
            EXPECT_EQ(std::set<std::string>(characters.begin(), characters.end()).size(), characters.size()) << "different places";
            for (const std::string& numeral : characters) EXPECT_TRUE(numeral == "3" || numeral == "8") << numeral;
            // The title case follows from the number of numerals really on the screen, not from
            // the row, which allows both counts.
            const std::string titleCase = SelectAnyNumberController::TitleCase(static_cast<int>(characters.size()));
            EXPECT_EQ(board.host->title.text, shipped.Title({}, titleCase).text);
            EXPECT_TRUE(board.host->title.voiceFileNames.empty());
            counts.insert(characters.size());
        }
        EXPECT_EQ(counts, (std::set<size_t>{1, 2})) << c.patternId;
    }
}

TEST(SelectAnyNumber, ARowWithoutCountsOrWithTooFewOrWrongNumeralsOrCountsTheScreenCannotHoldIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    // Validate takes the screen's core as well as the table, because some limits, such as the
    // number of colours, belong to the screen.
    auto* drag = board.Place<SelectAnyCharacter2CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter2Core");
    struct Case { int total; std::vector<int> counts; const char* numbers; const char* message; };
    // Each row breaks one rule and keeps the others, so the message shows which check refused it.
    // With 2 items for 3 characters, for example, "123" still has enough numerals, which leaves
    // the item total as the only fault.
    for (const Case& c : {Case{4, {}, "12", "t: task 1: no counts"}, Case{4, {1}, "1あ", "t: task 1: あ is no numeral"},
                          Case{4, {1}, "313", "t: task 1: a numeral twice"}, Case{4, {3}, "12", "t: task 1: 2 numerals for 3 to find"},
                          Case{2, {3}, "123", "t: task 1: 2 items for 3 characters"}, Case{10, {3}, "123", "t: task 1: 10 items (9 colours at most)"}}) {
        // The exception is caught by hand because its exact text matters, not just its type. The
        // failure line is reached only when Validate accepts the row.
        try {
            SelectAnyNumberController::Validate(*OneTask(c.total, c.counts, c.numbers), "t", *drag);
            ADD_FAILURE() << c.message;
        } catch (const MasterDataException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SelectAnyNumber, TheShippedRowsHoldForBothScreensAndLeaveAPictureToMiss) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("select_any_number_1_1");
    const auto table = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
    auto* tap = board.Place<SelectAnyCharacter1CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter1Core");
    SelectAnyNumberController::Validate(*table, "shipped", *tap);
    auto* drag = board.Place<SelectAnyCharacter2CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter2Core");
    SelectAnyNumberController::Validate(*table, "shipped", *drag);
    // Only the first work's table was loaded and validated above. That covers the second work as
    // long as both rows name the same table path.
    EXPECT_EQ(TestSupport::ShippedWorkRow("select_any_number_2_1").Row().TablePath("tasks"), shipped.Row().TablePath("tasks"));
    for (const char* workId : {"select_any_number_1", "select_any_number_2"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, table->All());
    for (const Row& row : *table)
        EXPECT_GT(row.TotalCount(), *std::max_element(row.NumberCounts().begin(), row.NumberCounts().end())) << "task " << row.TaskId();
}

}  // namespace
}  // namespace MyProject

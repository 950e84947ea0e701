// The find-the-name work: the shipped rows, rows refused at load, and the grid on its shipped
// template (the name in one line among fillers, a kana out of turn, the name in reading order).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFind/CharacterFindController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Row = WorkCharacterFindMaster;

// Puts hand-made rows into the shared const table that SetMasterTable takes, so a test fixes the
// name length and grid size itself instead of depending on the shipped rows.
std::shared_ptr<const CharacterFindController::Table> Rows(std::vector<Row> rows) {
    return std::make_shared<const CharacterFindController::Table>(std::move(rows));
}

TEST(CharacterFind, EveryShippedTaskFitsItsGridAndTheWorkHasTenMissionsOfFive) {
    KanaCoreBoard board;
    const std::string path = TestSupport::ShippedWorkRow("character_find_1_1").Row().TablePath("tasks");
    const auto rows = Row::LoadTableObject(path);
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(CharacterFindController::Validate(*rows, path));
    // A row can list several name lengths, and each one is checked by itself in the row's own
    // script: a row with lengths 2 and 3 needs five pictures for 2 and another five for 3.
    for (const Row& row : *rows)
        for (int length : row.Lengths()) EXPECT_GE(CharacterFindController::Candidates(row.IsKatakana(), length).size(), 5u) << "task " << row.TaskId();
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_find_1", rows->All());
}

TEST(CharacterFind, ARowWhoseNameOrGridCannotBeShownIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { Row bad; const char* message; };
    // The arguments are task id, name lengths, grid sizes and the katakana flag. A name lies in
    // one straight line, so 4 kana cannot go into a grid of 3 by 3, although it has nine cells.
    for (const Case& c : {Case{Row(7, {4}, {3}, false), "the given task table task 7: a name of 4 kana does not fit a grid of 3"},
                          Case{Row(8, {3}, {6}, false), "the given task table task 8: a grid of 6 does not fit the screen"},
                          Case{Row(9, {}, {3}, false), "the given task table task 9: no name length or grid size"},
                          Case{Row(10, {0}, {3}, false), "the given task table task 10: no picture has a name of 0 kana"}}) {
        // Each case gets a newly placed controller, so a table refused in one case cannot affect
        // the next.
        auto* work = board.Place<CharacterFindController>("Work/CharacterFind");
        try {
            // The good row comes first, so the check has to go past it, and the message must carry
            // the id of the second row.
            work->SetMasterTable(Rows({Row(1, {2}, {3}, false), c.bad}));
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CharacterFind, TheNameLiesInOneLineAndOnlyItsNextKanaCounts) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("character_find_1_1");
    // One board shows the name either in a row or in a column, so the whole play is repeated on
    // fresh set-ups.
    for (int run = 0; run < 6; ++run) {
        auto* work = board.Place<CharacterFindController>("Work/CharacterFind");
        // The table must be in place before SetupAsync builds the grid. A single length and a
        // single size fix the counts checked below: 4 by 4 gives 16 buttons, 3 of them the name's.
        work->SetMasterTable(Rows({Row(1, {3}, {4}, false)}));
        // The board's host outlives each run, so the answers of the run before would otherwise
        // still be in the list that is compared below.
        board.host->answers.clear();
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
        ASSERT_EQ(work->CharacterButtons().size(), 16u);
        const auto& name = work->NameButtons();
        ASSERT_EQ(name.size(), 3u);
        // Neighbours in a row or a column, in reading order.
        const glm::vec3 step = name[1]->GetNode()->LocalPosition() - name[0]->GetNode()->LocalPosition();
        // The first two kana are one spacing apart, to the right in a row or downwards (negative
        // y) in a column. A name laid backwards gives the opposite sign and fails.
        EXPECT_TRUE((std::abs(step.x - work->m_layoutSpacing) < 0.01f && std::abs(step.y) < 0.01f) ||
                    (std::abs(step.y + work->m_layoutSpacing) < 0.01f && std::abs(step.x) < 0.01f));
        const glm::vec3 next = name[2]->GetNode()->LocalPosition() - name[1]->GetNode()->LocalPosition();
        // The second step must equal the first, so a name that goes right and then turns down is
        // caught.
        EXPECT_NEAR(next.x, step.x, 0.01f);
        EXPECT_NEAR(next.y, step.y, 0.01f);
        // The name's kana appear nowhere else in the grid.
        std::string letters;
        for (ClickableCharacterText* letter : name) letters += letter->Text()->text();
        EXPECT_EQ(letters, work->m_nameText->text());
        // With no name kana among the fillers, the name can be read in one place only and every
        // tap on a filler is wrong.
        for (ClickableCharacterText* button : work->CharacterButtons()) {
            if (std::find(name.begin(), name.end(), button) != name.end()) continue;
            EXPECT_EQ(letters.find(button->Text()->text()), std::string::npos);
        }

        board.TapNode(name[1]->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the second kana before the first is a miss";
        for (ClickableCharacterText* letter : name) {
            board.TapNode(letter->GetNode());
            ASSERT_TRUE(board.UntilFree(1200));
        }
        // Three right taps add one answer between them, given with the last kana. The early tap
        // did not use up the second kana, as the loop taps it again in its turn.
        ASSERT_TRUE(board.UntilAnswers(2, 1200));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

}  // namespace
}  // namespace MyProject

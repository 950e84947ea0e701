// The addition table answered by hand: one cell asks "?", nothing on the table takes a tap, and the
// written sum takes the cell's place in red; and the bound each table work hands its screen.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
namespace {

// The test knows the table only by its shown texts and their positions: it works out the hidden
// sum from the headings, checks that the writing canvas expects the same number, then writes it
// and looks at the same cell again.
TEST(NumberAdditionGrid3, TheAskedCellIsAnAquaQuestionMarkAndTheWrittenSumTakesItsPlaceInRed) {
    for (const int taskId : {3, 12, 37}) {
        SCOPED_TRACE(taskId);
        AdditionCoreTest::HandwritingBoard board;
        const TestSupport::ShippedWorkRow work("number_addition_grid_3_1");
        auto* screen = board.Make<IWorkMixPatternBase>(work.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        // Missions hold five tasks each, so tasks 3, 12 and 37 belong to missions 1, 3 and 8: (12
        // - 1) / 5 + 1 is 3.
        auto setup = screen->SetupAsync(work.Attach(
            WorkMixPatternSetupData(&board.host, WorkId("number_addition_grid_3"), MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false)));
        board.Await(setup);
        board.engine.Step(120);  // the cells grow in after the play-in
        EXPECT_EQ(board.host.title.text, "たてと  よこの  すうじを  <style=em>たした</style>ときに\n「<style=em>?</style>」に  はいる  すうじを  かいて  こたえてね");
        EXPECT_EQ(board.host.title.voiceFileNames, std::vector<std::string>{"work_header_kazu_1/058_work_header_kazu_1.ogg"});

        Platform::Node* table = board.root->Find("Table");
        ASSERT_NE(table, nullptr);
        ClickableCharacterText* question = nullptr;
        int questions = 0;
        for (ClickableCharacterText* cell : table->GetComponentsInChildren<ClickableCharacterText>(false)) {
            for (Platform::Collider2D* collider : cell->GetNode()->GetComponentsInChildren<Platform::Collider2D>(true))
                EXPECT_FALSE(collider->Enabled()) << "no number on the table takes a tap";
            if (cell->Text()->text() == "?") {
                question = cell;
                ++questions;
            }
        }
        // This has to stop the test on failure, because with no "?" found the pointer is still
        // null when it is read below.
        ASSERT_EQ(questions, 1);
        EXPECT_EQ(question->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::AQUA));

        // The canvas waits for the sum the "?" hides: the one heading sum the shown cells lack. The top
        // headings stand highest, the left ones furthest left.
        std::vector<Platform::TextMesh*> numbers;
        // The signs and the "?" are left out because std::stoi below throws on a text without
        // digits.
        for (Platform::TextMesh* t : AdditionCoreTest::Shown<Platform::TextMesh>(table))
            if (t->text() != "+" && t->text() != "=" && t->text() != "?") numbers.push_back(t);
        ASSERT_FALSE(numbers.empty());
        // Both start beyond the positions expected on the table, so the first number replaces
        // them.
        float top = -1e9f, left = 1e9f;
        for (Platform::TextMesh* t : numbers) {
            top = std::max(top, t->GetNode()->Position().y);
            left = std::min(left, t->GetNode()->Position().x);
        }
        std::vector<int> tops, lefts, cells;
        for (Platform::TextMesh* t : numbers) {
            const glm::vec3 at = t->GetNode()->Position();
            const int n = std::stoi(t->text());
            // Positions are floats, so a heading line is matched within a small tolerance. The top
            // line is tested first: a number that is both highest and furthest left would count as
            // a top heading.
            if (std::abs(at.y - top) < 1e-3f) tops.push_back(n);
            else if (std::abs(at.x - left) < 1e-3f) lefts.push_back(n);
            else cells.push_back(n);
        }
        // A multiset, since two cells may share a sum: 2 and 4 above 5 and 3 give 7, 9, 5 and 7.
        std::multiset<int> sums;
        for (int l : lefts)
            for (int t : tops) sums.insert(l + t);
        ASSERT_EQ(sums.size(), cells.size() + 1) << "every cell but the asked one shows its sum";
        for (int cell : cells) {
            // Erasing the end iterator is undefined, so a cell that matches no remaining sum must
            // end the test here.
            ASSERT_NE(sums.find(cell), sums.end()) << cell;
            // Erasing by iterator removes one copy only. With 7, 9 and 5 shown and a 7 asked,
            // erasing by value would drop both sevens and leave nothing to compare.
            sums.erase(sums.find(cell));
        }
        const int asked = std::stoi(board.Model());
        EXPECT_EQ(asked, *sums.begin());
        board.Write(asked);
        // The whole list is compared, so an extra or a wrong answer reported along the way fails
        // too.
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
        EXPECT_EQ(question->Text()->text(), std::to_string(asked));
        EXPECT_EQ(question->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    }
}

// Screens 1 and 2 take the bound as the first number past their wrong ones, screen 4 as its largest card.
TEST(NumberAdditionGridWorks, EachTableWorkHandsItsScreenTheBoundOfItsRange) {
    struct Case {
        const char* rowId;
        int maxNumber;
    };
    // The bounds 10 and 9 both allow numbers up to 9, as 20 and 19 both allow up to 19; swapping
    // the two kinds would shift a screen's range by one.
    for (const Case& c : {Case{"number_addition_grid_1_1", 10}, Case{"number_addition_grid_2_1", 10}, Case{"number_addition_grid_4_1", 9},
                          Case{"number_addition_grid_up_to_nineteen_1_1", 20}, Case{"number_addition_grid_up_to_nineteen_2_1", 20},
                          Case{"number_addition_grid_up_to_nineteen_4_1", 19}}) {
        EXPECT_EQ(TestSupport::ShippedWorkRow(c.rowId).Row().Int("max_number"), c.maxNumber) << c.rowId;
    }
}

}  // namespace
}  // namespace MyProject

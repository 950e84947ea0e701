// The word finding and word chain screens in their host, through the event system: in the grid a
// later character of the word tapped first is a miss, while a character found already only hops and
// counts nothing; the fill-in's drag hint is shown in the task whose id is 1 only; a held sort card
// draws over its row.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/WordChain/WordChainFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/SentenceShiritori1/SentenceShiritori1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/VerbSortPuzzle/Scripts/VerbSortPuzzle1/VerbSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller;

TEST(SentenceVerbFind1Screen, ALaterCharacterFirstIsAMissAFoundOneTappedAgainIsNone) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("sentence_verb_find_1"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 3; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        // The player's miss count runs on across the tasks, so each round compares with the count
        // at its own start.
        const int missesBefore = player.MissCount();
        // Wrong: the word's second cell before its first. Right: the first, the first again, then the rest.
        const auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* root, bool isRight) {
            std::vector<Platform::Node*> taps;
            auto* work = root ? root->GetComponent<SentenceVerbFind1Controller>() : nullptr;
            // Both answers need a second cell, so a shorter word gives no taps instead of an index
            // past the end.
            if (!work || work->WordCells().size() < 2) return taps;
            // Turns a place in the word into the node of its button: WordCells() gives the grid
            // index for that place, and Buttons() is indexed by it.
            auto cell = [&](size_t k) { return work->Buttons()[static_cast<size_t>(work->WordCells()[k])]->GetNode(); };
            if (!isRight) return std::vector<Platform::Node*>{cell(1)};
            // The repeated first cell is tapped while the rest of the word is still to be found.
            // If it counted as a miss, the task would end with two misses instead of the one
            // expected below.
            taps = {cell(0), cell(0)};
            for (size_t k = 1; k < work->WordCells().size(); ++k) taps.push_back(cell(k));
            return taps;
        });
        ASSERT_TRUE(player.PlayTask(finder, 1)) << player.Failure();
        EXPECT_EQ(player.MissCount(), missesBefore + 1);
    }
}

TEST(ShiritoriScreen, TheDragHintIsShownInTheFirstTaskOnly) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("shiritori"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        // Fetched anew in each round, because playing a task to its end moves the player on to
        // another task with its own controller.
        auto* work = player.TaskRoot()->GetComponent<Shiritori::ShiritoriController>();
        ASSERT_NE(work, nullptr);
        // Gives the hint time to start. Without the wait, the second task's check could pass just
        // because the hint had not begun yet.
        player.Step(60);
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), task == 1);
        ASSERT_TRUE(player.PlayTask(WordChainFinders::ChainGap(), 0)) << player.Failure();
    }
}

// The ASSERT macros return from this function only, so a failure for one work does not keep the
// caller from trying the next. Work needs a Cards() that gives the row's number cards.
template <typename Work>
void ExpectTheHeldCardDrawsOverTheRow(const char* workId) {
    SCOPED_TRACE(workId);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
    auto* work = player.TaskRoot()->GetComponent<Work>();
    ASSERT_NE(work, nullptr);
    const std::vector<SortPuzzle::NumberCard*>& cards = work->Cards();
    ASSERT_GE(cards.size(), 2u);
    // The second card is held first and the first one after it, so the second round also shows
    // that the card held before has gone back to 0.
    for (SortPuzzle::NumberCard* held : {cards[1], cards[0]}) {
        const glm::vec2 at = Platform::UITestInput::ScreenPosition(held->GetNode());
        Platform::UITestInput::Press(at);
        // The press has to be processed by the player's steps before IsDown and the sorting orders
        // can be read.
        player.Step(2);
        ASSERT_TRUE(held->IsDown);
        for (size_t k = 0; k < cards.size(); ++k) {
            EXPECT_EQ(cards[k]->m_sortingGroup->sortingOrder(), cards[k] == held ? 1 : 0) << "card " << k;
        }
        // Released where it was pressed, so the card is not dragged to another place. The steps
        // after it let the row settle before the next card's screen position is read.
        Platform::UITestInput::Release(at);
        player.Step(30);
    }
}

TEST(SortCardRows, AHeldCardDrawsAtOneAndEveryOtherCardAtZero) {
    ExpectTheHeldCardDrawsOverTheRow<SentenceShiritori::SentenceShiritori1::SentenceShiritori1Controller>("sentence_shiritori_1");
    ExpectTheHeldCardDrawsOverTheRow<VerbSortPuzzle::VerbSortPuzzle1::VerbSortPuzzle1Controller>("verb_sort_puzzle_1");
}

}  // namespace
}  // namespace MyProject

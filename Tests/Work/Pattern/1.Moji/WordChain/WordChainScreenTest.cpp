// The word finding and word chain screens in their host, through the event system: in the grid a
// later character of the word tapped first is a miss, while a character found already only hops and
// counts nothing; the fill-in's drag hint is shown in the task whose id is 1 only.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/WordChain/WordChainFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"

namespace MyProject {
namespace {

using SentenceVerbFind1::SentenceVerbFind1::SentenceVerbFind1Controller;

TEST(SentenceVerbFind1Screen, ALaterCharacterFirstIsAMissAFoundOneTappedAgainIsNone) {
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("sentence_verb_find_1"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 3; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const int missesBefore = player.MissCount();
        // Wrong: the word's second cell before its first. Right: the first, the first again, then the rest.
        const auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* root, bool isRight) {
            std::vector<Platform::Node*> taps;
            auto* work = root ? root->GetComponent<SentenceVerbFind1Controller>() : nullptr;
            if (!work || work->WordCells().size() < 2) return taps;
            auto cell = [&](size_t k) { return work->Buttons()[static_cast<size_t>(work->WordCells()[k])]->GetNode(); };
            if (!isRight) return std::vector<Platform::Node*>{cell(1)};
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
        auto* work = player.TaskRoot()->GetComponent<Shiritori::ShiritoriController>();
        ASSERT_NE(work, nullptr);
        player.Step(60);
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), task == 1);
        ASSERT_TRUE(player.PlayTask(WordChainFinders::ChainGap(), 0)) << player.Failure();
    }
}

}  // namespace
}  // namespace MyProject

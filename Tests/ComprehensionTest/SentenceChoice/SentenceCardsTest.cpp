// The sentence tests' card screen on the levels that run it: what hops with a right card (the card, or only
// its picture where the row sets "tween_picture"), and the sentence a right card reads.
#include <gtest/gtest.h>
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
namespace {

using HeldVoiceBoard::Board;
using HeldVoiceBoard::Screen;

// Taps the right card of each level and watches the card and its picture separately while the hop
// runs. SentenceBasicController5 appears twice: as shipped its picture hops, with "tween_picture"
// off the whole card does.
TEST(SentenceCards, ARightCardHopsWholeOrOnlyItsPictureAsItsRowSaysAndReadsItsSentence) {
    struct Case {
        const char* level;
        HeldVoiceBoard::RowParams params;
        // True when the picture moves within a resting card, false when the card moves as a whole.
        bool pictureHops;
    };
    const Case cases[] = {
        {"SentenceAdjectiveController4", {}, false},
        {"SentenceVerbController4", {}, false},
        {"SentenceParticleController2", {}, true},
        {"SentenceHowToCountController4", {}, false},
        {"SentenceBasicController5", {}, true},
        {"SentenceBasicController5", {{"tween_picture", false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.params.empty() ? " as shipped" : " with tween_picture off"));
        Board board;
        Screen screen(board, c.level, nlohmann::json::object(), nullptr, c.params);
        ASSERT_TRUE(screen.ready);
        Platform::Node* card = SentenceChoiceFinders::Choice(screen.root, true);
        ASSERT_NE(card, nullptr);
        Platform::Node* picture = card->GetComponentInChildren<SetSpriteComponent>()->GetNode();
        // Local positions, so a picture carried along by its hopping card does not count as moved
        // itself.
        const float cardY = card->LocalPosition().y, pictureY = picture->LocalPosition().y;
        bool cardMoved = false, pictureMoved = false;
        board.host.voices.played.clear();
        card->GetComponent<ButtonEvent>()->Click();
        // The positions are compared after every step and the result is kept, because a hop that
        // returns to its start would leave no difference to see at the end.
        for (int i = 0; i < 30; ++i) {
            board.engine.Step();
            cardMoved |= std::abs(card->LocalPosition().y - cardY) > 0.01f;
            pictureMoved |= std::abs(picture->LocalPosition().y - pictureY) > 0.01f;
        }
        // The two expectations are opposites: in each case exactly one of card and picture may
        // have moved.
        EXPECT_EQ(cardMoved, !c.pictureHops) << "the card";
        EXPECT_EQ(pictureMoved, c.pictureHops) << "its picture";
        ASSERT_FALSE(board.host.voices.played.empty()) << "a right card reads its sentence";
        board.host.voices.End();
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
    }
}

// Two cards may show one sentence: the wrong verb of one picture is the other picture's own. The card tapped
// decides, not its text.
TEST(SentenceCards, AWrongCardShowingTheRightCardsSentenceIsWrong) {
    // The second pattern is the first entry in the asked pattern's own list of wrong ones, so the
    // pair is one the master data itself provides.
    const WorkVerbPatternMaster* asked = WorkVerbPatternMasterTable::FindByVerbPatternId(1);
    ASSERT_NE(asked, nullptr);
    const WorkVerbPatternMaster* other = WorkVerbPatternMasterTable::FindByVerbPatternId(asked->IncorrectVerbPatternIds2().at(0));
    ASSERT_NE(other, nullptr);
    const std::string shared = SentenceBasic::TwoLines(*asked);
    // Card 0 is the right one. Both cards get the same text, but each keeps its own pattern.
    const SentenceBasic::SetupData5 record(0, {shared, shared}, {asked, other});
    const ComprehensionTestWorkPatternStatus status("sentence_basic_5", WorkType::MOJI, 1, false);
    // Card 1 must be judged wrong and card 0 right; a comparison by text would judge both as
    // right.
    for (const int tapped : {1, 0}) {
        SCOPED_TRACE("card " + std::to_string(tapped));
        Board each;
        // The record goes in as the result of an earlier answer, so the screen shows this prepared
        // question.
        Screen screen(each, "SentenceBasicController5", nlohmann::json::object(), ChoiceIndexResultDataCreator::Create(status, false, record, 0));
        ASSERT_TRUE(screen.ready);
        const SentenceChoice::ShownQuestion shown = screen.root->GetComponent<SentenceCardsController>()->Shown();
        // Makes sure the prepared question is really on screen with equal texts; without that the
        // verdict below would prove nothing about the index.
        ASSERT_EQ(shown.texts, (std::vector<std::string>{shared, shared}));
        shown.choices.at(static_cast<size_t>(tapped))->GetComponent<ButtonEvent>()->Click();
        each.engine.Step(120);
        each.host.voices.End();
        ASSERT_TRUE(each.engine.RunUntil([&] { return !each.host.answers.empty(); }, 200'000));
        EXPECT_EQ(each.host.answers[0].type, tapped == 0 ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
    }
}

// The exception is expected to come out of the Screen constructor; reaching ADD_FAILURE means that
// the setup went through without a card drawer.
TEST(SentenceCards, ATemplateWithoutACardDrawerIsRefused) {
    Board board;
    // A drawer that draws no cards: the template's picture instead of its creator.
    try {
        Screen screen(board, "SentenceBasicController5", {{"m_drawer", {{"node", "Choices/Choice"}, {"component", "ChoiceButtonComponent"}}}});
        ADD_FAILURE() << "a question was set up without cards";
    } catch (const Platform::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("draws no cards"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject

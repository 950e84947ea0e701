// The sentence tests' column screen on the levels that run it: where the column stands as its row says,
// and a right sentence read while the picture hops; a template without a column drawer is refused.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using HeldVoiceBoard::Board;
using HeldVoiceBoard::Screen;

// Checks the layout before the tap and the answer after it. Two levels appear twice, as shipped
// and with "from_bottom" off, so both placements are seen on the same template.
TEST(SentenceColumn, TheColumnStandsAsItsRowSaysAndARightSentenceIsReadWhileThePictureHops) {
    struct Case {
        const char* level;
        HeldVoiceBoard::RowParams params;
        // True when the column grows upwards from the template's place, false when it is centred
        // on that place.
        bool fromBottom;
    };
    const Case cases[] = {
        {"SentenceAdjectiveController2", {}, false},
        {"SentenceBasicController2", {}, true},
        {"SentenceBasicController2", {{"from_bottom", false}}, false},
        {"SentenceParticleController1", {}, false},
        {"SentenceSubjectController2", {}, false},
        {"WordParticleGaHaWoNiDeController2", {}, true},
        {"WordParticleHaWaOWoEheController2", {}, true},
        {"WordParticleHaWaOWoEheController2", {{"from_bottom", false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.params.empty() ? " as shipped" : " with from_bottom off"));
        Board board;
        Screen screen(board, c.level, nlohmann::json::object(), nullptr, c.params);
        ASSERT_TRUE(screen.ready);
        const SentenceChoice::ShownQuestion shown = screen.root->GetComponent<SentenceColumnController>()->Shown();
        // With a single sentence, first and last would be the same node and the order check below
        // could not hold.
        ASSERT_GE(shown.choices.size(), 2u);
        // The sentences read down the column; it stands on the template's place, or is centred on it.
        const float first = shown.choices.front()->LocalPosition().y, last = shown.choices.back()->LocalPosition().y;
        // The template's own choice node marks the place the column is measured against.
        const float source = screen.root->Find("Choices/Choice")->LocalPosition().y;
        EXPECT_GT(first, last);
        // With the place at y = 0 and two sentences 100 apart, a column from the bottom has them
        // at 100 and 0, so the last equals the place. A centred one has them at 50 and -50, whose
        // sum is twice the place.
        if (c.fromBottom) EXPECT_NEAR(last, source, 1e-4f) << "the last sentence stands on the template's place";
        else EXPECT_NEAR(first + last, 2 * source, 1e-4f) << "the column is centred on the template's place";
        Platform::Node* picture = screen.root->Find("Picture");
        ASSERT_NE(picture, nullptr);
        const float pictureY = picture->LocalPosition().y;
        bool pictureMoved = false;
        board.host.voices.played.clear();
        SentenceChoiceFinders::Choice(screen.root, true)->GetComponent<ButtonEvent>()->Click();
        // Looks after every step, since a picture that has landed again would show no difference
        // after the loop.
        for (int i = 0; i < 30; ++i) {
            board.engine.Step();
            pictureMoved |= std::abs(picture->LocalPosition().y - pictureY) > 0.01f;
        }
        EXPECT_TRUE(pictureMoved) << "the picture hops";
        ASSERT_FALSE(board.host.voices.played.empty()) << "a right sentence is read";
        // The hop may be over by now, but the answer has to wait for the voice, which is ended
        // only on the next line.
        EXPECT_TRUE(board.host.answers.empty()) << "answered while the sentence was still read";
        board.host.voices.End();
        // Must succeed before answers[0] is read.
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
        EXPECT_EQ(board.host.answers[0].type, ComprehensionTestAnswerResultType::CORRECT);
    }
}

// Points "m_drawer" at a choice button, which is not a column drawer. The setup has to throw out
// of the Screen constructor with a message that says so.
TEST(SentenceColumn, ATemplateWithoutAColumnDrawerIsRefused) {
    Board board;
    try {
        Screen screen(board, "SentenceBasicController2", {{"m_drawer", {{"node", "Choices/Choice"}, {"component", "ChoiceButtonComponent"}}}});
        ADD_FAILURE() << "a question was set up without sentences";
    } catch (const Platform::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("draws no sentences"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject

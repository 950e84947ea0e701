// The sentence tests' blank screen on every level that runs it: the aqua "？" in the framed blank, the right
// choice filling it in red while the sentence is read before the answer is reported, a wrong one leaving it
// open and silent; and a template whose labels do not fit the sentence's parts is refused.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using HeldVoiceBoard::Board;
using HeldVoiceBoard::Screen;
using R = ComprehensionTestAnswerResultType;

// Each name is passed to the screen and is also the stem of the level's template file, which the
// second test reads from disk.
const char* const kBlankLevels[] = {"SentenceAdjectiveController1", "SentenceAdjectiveController3", "SentenceOnomatopoeiaController1",
                                    "SentenceSubjectController1", "SentenceVerbController1"};

std::string ButtonText(const Platform::Node* button) { return button->GetComponentInChildren<Platform::TextMesh>(true)->text(); }

// Plays every level twice, on a fresh board each time, so that neither the voices nor the answers
// of one run can be counted in the next.
TEST(SentenceBlank, TheRightChoiceFillsTheBlankInRedAndIsReadBeforeTheAnswerAWrongOneLeavesItOpenAndSilent) {
    const Platform::Color aqua = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::AQUA);
    const Platform::Color red = CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
    for (const char* level : kBlankLevels) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(level) + (right ? " right" : " wrong"));
            Board board;
            Screen screen(board, level);
            ASSERT_TRUE(screen.ready);
            const auto* controller = screen.root->GetComponent<SentenceBlankController>();
            ASSERT_NE(controller, nullptr);
            Platform::TextMesh* blank = controller->BlankText();
            ASSERT_NE(blank, nullptr);
            EXPECT_EQ(blank->text(), "？");
            EXPECT_EQ(blank->color(), aqua);
            Platform::Node* tapped = SentenceChoiceFinders::Choice(screen.root, right);
            ASSERT_NE(tapped, nullptr);
            // Taken before the click, so the expected text does not depend on what the answer does
            // to the button.
            const std::string chosen = ButtonText(tapped);
            // Drops what was played before the tap; the counts of 1 and 0 below then belong to the
            // answer alone.
            board.host.voices.played.clear();
            tapped->GetComponent<ButtonEvent>()->Click();
            // Gives the tap time to take effect. On a right choice the answer must still be
            // pending after these steps, because the voice has not been ended yet.
            board.engine.Step(120);
            if (right) {
                // Checked apart from the next line, which would also hold if the blank had stayed
                // as it was and the choice itself read "？".
                EXPECT_NE(blank->text(), "？");
                EXPECT_EQ(blank->text(), chosen) << "the blank shows what the tapped choice says";
                EXPECT_EQ(blank->color(), red);
                EXPECT_EQ(board.host.voices.played.size(), 1u) << "the sentence is read";
                EXPECT_TRUE(board.host.answers.empty()) << "answered while the sentence was still read";
                board.host.voices.End();
            } else {
                EXPECT_EQ(blank->text(), "？");
                EXPECT_EQ(blank->color(), aqua);
                EXPECT_TRUE(board.host.voices.played.empty()) << "a wrong choice reads nothing";
            }
            // An ASSERT, because the next line reads answers[0], which must exist by then.
            ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
            EXPECT_EQ(board.host.answers[0].type, right ? R::CORRECT : R::INCORRECT);
        }
    }
}

// Takes the level's own labels, removes the last one and expects the setup to throw with both
// counts in the message.
TEST(SentenceBlank, ATemplateWithALabelTooFewForTheSentencesPartsIsRefusedNamingBoth) {
    for (const char* level : kBlankLevels) {
        SCOPED_TRACE(level);
        nlohmann::json labels =
            ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (std::string(level) + ".template.json"))
                .at("components")
                .at(0)
                .at("m_wordTexts");
        // One label must remain after the removal, so the case tested is a list that is too short
        // and not an empty one.
        ASSERT_GE(labels.size(), 2u);
        labels.erase(labels.size() - 1);
        Board board;
        try {
            // The setup's exception leaves the Screen constructor, so the failure after it is
            // reached only when the short list was accepted.
            Screen screen(board, level, {{"m_wordTexts", labels}});
            ADD_FAILURE() << "a sentence was laid out over too few labels";
        } catch (const Platform::InvalidOperationException& e) {
            // labels.size() is the count after the removal. A template with 3 labels leaves 2, and
            // the message must contain "has 2 labels for 3 parts".
            const std::string expected = "has " + std::to_string(labels.size()) + " labels for " + std::to_string(labels.size() + 1) + " parts";
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject

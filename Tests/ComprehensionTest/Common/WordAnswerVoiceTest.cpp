/*
 * Taps a right and a wrong choice in twelve word test templates while the voice player fails, and
 * checks what reaches the host. Each run builds its own host and LevelScreen, picks a node through
 * the case's finder, clicks it and steps the engine until an answer is kept. A missing or repeated
 * answer is noted and the loop goes on, whereas a screen or a choice that cannot be had ends the
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"
#include "Tests/ComprehensionTest/WordCompare/WordCompareFinder.h"
#include "Tests/ComprehensionTest/WordOnomatopoeia/WordOnomatopoeiaFinder.h"
#include "Tests/ComprehensionTest/WordParticleHeNoToMoKaraMade/WordParticleHeNoToMoKaraMadeFinder.h"
#include "Tests/ComprehensionTest/WordVerb/WordVerbFinder.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using Choice = std::function<Platform::Node*(Platform::Node* task, bool isRight)>;

// Returns the first choice whose correctness matches isRight: with right = 0 a wrong answer is
// index 1, with right = 2 it is index 0. A correct index outside the list gives nullptr, and so
// does asking for a wrong answer when there is only one choice.
Platform::Node* OnomatopoeiaChoice(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = WordOnomatopoeiaFinders::Choices(task);
    const int right = WordOnomatopoeiaFinders::CorrectIndex(task);
    if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == right) == isRight) return choices[i];
    return nullptr;
}

}  // namespace

// A word test's answer whose voice fails still reaches the scene, judged as tapped, and frees the taps:
// the voice is feedback, skipped with a warning as in the other test families.
TEST(WordTestAnswers, AnAnswerWhoseVoiceFailsIsStillReported) {
    struct Case {
        const char* templateName;
        Choice choice;
    };
    // Each template name is paired with the finder that knows its layout; the three onomatopoeia
    // templates share the local helper above.
    const Case cases[] = {
        {"WordVerbController1", WordVerbFinders::Choice},
        {"WordVerbController2", WordVerbFinders::Choice},
        {"WordVerbController4", WordVerbFinders::Choice},
        {"WordCompareController1", WordCompareFinders::WordChoice},
        {"WordCompareController2", WordCompareFinders::PairChoice},
        {"WordOnomatopoeiaController1", OnomatopoeiaChoice},
        {"WordOnomatopoeiaController2", OnomatopoeiaChoice},
        {"WordOnomatopoeiaController4", OnomatopoeiaChoice},
        {"WordParticleHeNoToMoKaraMadeController1", WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController2", WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController3", WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController4", WordParticleHeNoToMoKaraMadeFinders::Choice},
    };
    for (const Case& c : cases) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(c.templateName) + (right ? " right" : " wrong"));
            // Declared before the screen that is given its address, so it is destroyed after it.
            ComprehensionTestSupport::VoicedHost host;
            host.voices.fail = true;
            ComprehensionTestSupport::LevelScreen screen(c.templateName, &host);
            ASSERT_TRUE(screen.ready);
            Platform::Node* target = c.choice(screen.root, right);
            ASSERT_NE(target, nullptr);
            host.voices.played.clear();
            // Echo is off only around the click and the steps that follow. No ASSERT or continue
            // may come between the two SetEcho calls, or the log would stay silent for the runs
            // after it.
            Platform::Log::SetEcho(false);
            target->GetComponent<ButtonEvent>()->Click();
            const bool answered = screen.board.engine.RunUntil([&] { return !host.answers.empty(); }, 200'000);
            // Gives a second report time to arrive before the answers are counted.
            screen.board.engine.Step(60);
            Platform::Log::SetEcho(true);
            // Leaving the round here also keeps answers[0] below from being read when the list is
            // empty.
            if (!answered || host.answers.size() != 1) {
                ADD_FAILURE() << (answered ? "the answer was reported more than once" : "the answer was never reported");
                continue;
            }
            EXPECT_EQ(host.answers[0].first, right ? R::CORRECT : R::INCORRECT);
            EXPECT_FALSE(TapBlocker::IsBlock());
        }
    }
}

}  // namespace MyProject

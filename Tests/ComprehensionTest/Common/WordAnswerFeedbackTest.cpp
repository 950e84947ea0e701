// The word tests' choice levels report an answer even when the voice its feedback plays fails: the child
// is never left on a question that nothing will end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/VoicedHost.h"
#include "Tests/ComprehensionTest/WordCompare/WordCompareFinder.h"
#include "Tests/ComprehensionTest/WordOnomatopoeia/WordOnomatopoeiaFinder.h"
#include "Tests/ComprehensionTest/WordParticleHeNoToMoKaraMade/WordParticleHeNoToMoKaraMadeFinder.h"
#include "Tests/ComprehensionTest/WordVerb/WordVerbFinder.h"

namespace MyProject {
namespace {

using Choice = std::function<Platform::Node*(Platform::Node* task, bool isRight)>;

// The wrong choice is the one after the correct one, wrapping at the end: with three choices and
// correct = 2, (2 + 1) % 3 gives 0. Fewer than two choices yield nullptr, because the wrap would
// otherwise land on the correct one again.
Platform::Node* OnomatopoeiaChoice(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = WordOnomatopoeiaFinders::Choices(task);
    const int correct = WordOnomatopoeiaFinders::CorrectIndex(task);
    if (choices.size() < 2 || correct < 0) return nullptr;
    return choices.at(static_cast<size_t>(isRight ? correct : (correct + 1) % static_cast<int>(choices.size())));
}

// Runs twelve controllers twice, once tapping the right choice and once a wrong one, which makes
// 24 separate questions. An ASSERT that fails ends the whole test, so the later cases are then not
// run.
TEST(WordAnswerFeedback, AFailingVoiceIsSkippedAndTheAnswerStillReported) {
    struct Case {
        const char* controller;  // the question template's class, as the level catalogue names it
        Choice choice;
    };
    // The string must equal a level's TemplateName exactly, and the finder beside it must know
    // that template's node layout. A controller added here needs both.
    const std::vector<Case> cases{
        {"WordCompareController1", &WordCompareFinders::WordChoice},
        {"WordCompareController2", &WordCompareFinders::PairChoice},
        {"WordOnomatopoeiaController1", &OnomatopoeiaChoice},
        {"WordOnomatopoeiaController2", &OnomatopoeiaChoice},
        {"WordOnomatopoeiaController4", &OnomatopoeiaChoice},
        {"WordParticleHeNoToMoKaraMadeController1", &WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController2", &WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController3", &WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordParticleHeNoToMoKaraMadeController4", &WordParticleHeNoToMoKaraMadeFinders::Choice},
        {"WordVerbController1", &WordVerbFinders::Choice},
        {"WordVerbController2", &WordVerbFinders::Choice},
        {"WordVerbController4", &WordVerbFinders::Choice},
    };
    for (const Case& c : cases) {
        const ComprehensionTestMaster* level = nullptr;
        // The first matching row wins, as the !level condition stops later rows from replacing it.
        for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All())
            if (row.TemplateName() == c.controller && !level) level = &row;
        ASSERT_NE(level, nullptr) << c.controller << ": no level plays it";
        for (const bool isRight : {true, false}) {
            SCOPED_TRACE(level->ComprehensionTestId() + (isRight ? " right" : " wrong"));
            // Engine, host and question are made anew for each run, so an answer or a tap block
            // cannot be carried over by them from the run before.
            Platform::Engine engine;
            Platform::Node* owner = nullptr;
            ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
            ComprehensionTestSupport::VoicedHost host;
            // Set before the setup, so a voice asked for while the question is being built fails
            // as well, not only the one played after the tap.
            host.voices.fail = true;
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath());
            ASSERT_NE(asset, nullptr);
            Platform::Node* root = Platform::Instantiate(asset->Get());
            // The controller is fetched through the common component base and cast to the
            // interface, which lets one loop serve twelve different classes. The cast gives null
            // if the component returned is not a pattern controller.
            auto* controller = dynamic_cast<IComprehensionTestWorkPatternController*>(root->GetComponent<Platform::Component>());
            ASSERT_NE(controller, nullptr);
            // The setup data receives the host's address, so the host has to outlive the question;
            // it does, as root is destroyed at the end of the run while host is still in scope.
            auto setup = controller->SetupAsync(
                ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), level->WorkType(), 1, false), &host, nullptr));
            ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
            setup.GetResult();
            Platform::Node* tapped = c.choice(root, isRight);
            ASSERT_NE(tapped, nullptr);
            ASSERT_NE(tapped->GetComponent<ButtonEvent>(), nullptr);
            tapped->GetComponent<ButtonEvent>()->Click();
            // The step limit turns a question that hangs on the failed voice into a test failure
            // instead of an endless loop.
            ASSERT_TRUE(engine.RunUntil([&] { return !host.answers.empty(); }, 200'000)) << "the question would never end";
            // Steps on after the first report so that a second one would have time to arrive; the
            // count below must still be one.
            engine.Step(120);
            ASSERT_EQ(host.answers.size(), 1u);
            EXPECT_EQ(host.answers[0].first, isRight ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
            // A block left behind by the failed voice would keep the next question from taking
            // taps.
            EXPECT_FALSE(TapBlocker::IsBlock());
            Platform::DestroyImmediate(root);
        }
    }
}

}  // namespace
}  // namespace MyProject

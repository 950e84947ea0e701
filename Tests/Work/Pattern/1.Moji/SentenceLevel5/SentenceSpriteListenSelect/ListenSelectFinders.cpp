/*
 * Answers a two-choice listening screen for the work player by turning the wanted outcome into one
 * of the two choices, getting that choice's answer button up to full size and tapping it. The
 * lambda returns false when the task lacks the controller or does not have exactly two answer
 * buttons; otherwise it returns true once the tap is sent. The table at the end ties the
 * controller's class name to the finder.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/ListenSelectFinders.h"

#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ListenSelectFinders {

WorkPlayerSupport::AnswerFinder ListenAndSelect() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<ListenSelectCore1Controller>() : nullptr;
        if (!work) return false;
        const ListenSelectChoices& choices = work->Choices();
        if (choices.AnswerButtons().size() != 2) return false;
        // With two choices the wrong one is 1 - right: a right index of 0 gives 1, and 1 gives 0.
        const size_t at = static_cast<size_t>(isRight ? choices.RightIndex() : 1 - choices.RightIndex());
        Platform::Node* answer = choices.AnswerButtons()[at]->GetNode();
        if (answer->LocalScale().x < 1.0f) {
            Platform::UITestInput::Tap(choices.ListenButtons()[at]->GetNode());
            for (int k = 0; k < 1200 && answer->LocalScale().x < 1.0f; ++k) player.Step();
        }
        Platform::UITestInput::Tap(answer);
        if (!isRight) {
            // These steps come before the first look at the blocker, because a block not yet
            // raised would end the loop at once.
            player.Step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
        }
        return true;
    };
    return finder;
}

}  // namespace MyProject::ListenSelectFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ListenSelectCore1Controller", {&ListenSelectFinders::ListenAndSelect}},
};
}  // namespace
}  // namespace MyProject

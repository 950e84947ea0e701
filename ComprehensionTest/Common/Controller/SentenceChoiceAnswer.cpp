/*
 * Carries one tapped answer from the tap to the report. SentenceAnswerAsync only builds two
 * callables from the look and the voice, one for the marks and one for the reading, and hands them
 * to ChoiceAnswerAsync. That method fixes the order: block taps, sound and marks, voice, report.
 * The controller may disappear during the voice, so it is tested again before the report.
 */
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::ChoiceQuestionFlow {

Platform::Task<> ChoiceAnswerAsync(Platform::Component* controller, const char* level, QuestionPtr question, int index,
                                   std::function<void(const Platform::Component* button, bool isCorrect)> marks, const char* speakStep,
                                   std::function<Platform::Task<>(const Platform::Component* button, bool isCorrect)> speak) {
    auto block = TapBlocker::Block(std::string(level) + ".Answer");
    Platform::Ref<Platform::Component> self(controller);
    const bool isCorrect = index == question->correctIndex;
    // at() throws for an index outside the buttons, before any sound or mark; a negative one is
    // caught too, since the cast makes it huge.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Feedback(level, "the answer's marks", [&] {
        PlayAnswerSe(question, isCorrect);
        marks(button, isCorrect);
    });
    auto said = [&speak, button, isCorrect]() { return speak(button, isCorrect); };
    co_await FeedbackAsync(level, speakStep, said);
    if (!self) co_return;
    co_await ReportAsync(controller, question, isCorrect, index);
}

Platform::Task<> SentenceAnswerAsync(Platform::Component* controller, const char* level, QuestionPtr question, int index, SentenceAnswerLook look,
                                     std::string voice) {
    // Both callables hold copies, because this function is no coroutine and its parameters may be
    // gone when they run.
    auto marks = [look, level, question](const Platform::Component* button, bool right) {
        // The gap has a Feedback of its own, so a failure while filling it does not cost the marks
        // below.
        if (right && look.fillGap) Feedback(level, "the answer in its gap", look.fillGap);
        if (look.picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(look.picture, right);
        if (look.markRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, right, question->buttons);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, right);
        if (look.hopButton) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, right);
    };
    // A filled gap is read as it stands; a sentence on a button hops while it is read.
    auto read = [player = question->workVoicePlayer, voice, hop = !look.fillGap](const Platform::Component* button, bool right) -> Platform::Task<> {
        // Whether fillGap is set decides alone between plain reading and hopping; `right` is
        // passed on as the condition in both.
        if (!player) return Platform::Tasks::CompletedTask();
        if (hop) return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, right, player, voice, std::nullopt, true);
        return IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, right, voice, true);
    };
    return ChoiceAnswerAsync(controller, level, std::move(question), index, marks, "the sentence's voice", read);
}

}  // namespace MyProject::ChoiceQuestionFlow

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

Platform::Task<> SentenceAnswerAsync(Platform::Component* controller, const char* level, QuestionPtr question, int index, SentenceAnswerLook look,
                                     std::string voice) {
    auto block = TapBlocker::Block(std::string(level) + ".Answer");
    Platform::Ref<Platform::Component> self(controller);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Feedback(level, "the answer's marks", [&] {
        PlayAnswerSe(question, isCorrect);
        if (look.picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(look.picture, isCorrect);
        if (look.markRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, question->buttons);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        if (look.hopButton) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    });
    if (isCorrect && look.fillGap) Feedback(level, "the answer in its gap", look.fillGap);
    if (IWorkVoicePlayer* player = question->workVoicePlayer) {
        // A filled gap is read as it stands; a sentence on a button hops while it is read.
        auto read = [player, button, isCorrect, voice, hop = !look.fillGap]() -> Platform::Task<> {
            if (hop) return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
            return IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, voice, true);
        };
        co_await FeedbackAsync(level, "the sentence's voice", read);
    }
    if (!self) co_return;
    co_await ReportAsync(controller, question, isCorrect, index);
}

}  // namespace MyProject::ChoiceQuestionFlow

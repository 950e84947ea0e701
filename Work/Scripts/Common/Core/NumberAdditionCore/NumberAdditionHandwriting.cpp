/*
 * Holds the two ends of a screen answered by handwriting: handing the canvas its number and
 * correct show, and later showing the written number in the answer slot. The two share no state; a
 * screen passes its own show as the callback and can call ShowWrittenAnswer from it.
 */
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberAdditionCore::Handwriting {

// The callback is taken by value and moved on to the canvas, while setupData stays a reference and
// must live until the task has finished.
Platform::Task<> SetupCanvasAsync(DrawCharacterComponent* canvas, const WorkMixPatternSetupData& setupData, int number,
                                  std::function<Platform::Task<>()> onPlayCorrectAsync) {
    if (!canvas) throw Platform::InvalidOperationException("the handwriting screen has no canvas");
    co_await canvas->SetupAsync(setupData, number, true, std::move(onPlayCorrectAsync), false);
}

// The text is set before the pop starts, so the slot grows with the new number already in it.
// questionText is used unchecked, so a screen without an answer slot must not call this.
Platform::Component* ShowWrittenAnswer(const Platform::Component* core, IWorkMixScene* scene, Platform::TextBase* questionText, int number) {
    VoiceUtils::Play(core, number, scene);
    Sorvel::TextExtensionMethods::SetText(questionText, number);
    Platform::Component* question = questionText->AsComponent();
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    return question;
}

}  // namespace MyProject::NumberAdditionCore::Handwriting

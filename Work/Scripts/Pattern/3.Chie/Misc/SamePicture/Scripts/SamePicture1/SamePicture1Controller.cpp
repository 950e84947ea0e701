/*
 * Asks whether two pictures are the same and judges the button tapped. Setup makes the two
 * renderers, waits for the pair to be drawn, fills them and then gives both buttons their
 * handlers, so the handlers are set once the pictures are in place. The outcome is held in no
 * field: each handler carries it into AnswerAsync, which plays the reactions and hands over to
 * FinishAnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/SamePicture1/SamePicture1Controller.h"

#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/Common/SamePictureAnswer.h"

namespace MyProject::SamePicture::SamePicture1 {

PLATFORM_REGISTER_COMPONENT(SamePicture1Controller, SamePicture1Controller);

Platform::Task<> SamePicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const bool isSame = Sorvel::RandomUtils::FalseOrTrue();
    m_pictures = CloneExtensionMethods::Clone(m_spriteTransformSource.Get(), 2, m_layoutSpacing);
    const Pair pair = co_await DrawPairAsync(setupData);
    // The first renderer gets sprites[0] either way; isSame decides between {0, 0} and {0, 1}.
    ShowThroughWindow(m_pictures, {pair.sprites[0], pair.sprites[isSame ? 0 : 1]}, pair.material);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures);

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // isSame is copied into both handlers because the local is gone by the time of a tap. The
    // second handler negates it, so exactly one button is correct.
    same->SetOnClick([this, isSame, same] { AnswerAsync(isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, isSame, different] { AnswerAsync(!isSame, different, VoiceType::DIFFERENT).Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> SamePicture1Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    // The block is a local of the coroutine, so it lives until FinishAnswerAsync has completed.
    auto block = TapBlocker::Block("SamePicture1.Answer");
    StartButtonAnswer(Scene(), this, isCorrect, voiceType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pictures, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await FinishAnswerAsync(isCorrect, button);
}

}  // namespace MyProject::SamePicture::SamePicture1

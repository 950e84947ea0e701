/*
 * Gives the sound, voice and motion that answer a tapped number balloon, and hands the verdict
 * back so that a controller can decide whether to go on.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberBalloonAnswer.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Work/Scripts/Common/Common/Component/NumberBalloon/NumberBalloon.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSelectLargeRows {

bool JudgeBalloon(const Platform::Component* owner, IWorkMixScene* scene, NumberSelectOrderSmall2::NumberBalloon* balloon, int number, bool isCorrect) {
    // Nothing here is awaited: sound, voice and tween are started one after another and the
    // function returns, so a caller that wants a pause before the next step must wait itself.
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(owner, number, scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(balloon, isCorrect);
    if (isCorrect)
        TweenCheckmarkExtensionMethods::PlayCheckmarkIn(balloon);
    else
        scene->Miss();
    return isCorrect;
}

}  // namespace MyProject::NumberSelectLargeRows

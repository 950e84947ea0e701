/*
 * Gives the sound, motion and mark or miss for one tapped answer; nothing is awaited, so isCorrect
 * comes back without waiting for the animations.
 */
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SpriteButtonAnswer {

bool Play(IWorkMixScene& scene, SpriteButtonWithCheckmark* button, bool isCorrect) {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The miss is counted here, so a caller that also calls Miss would count the tap twice.
    if (isCorrect) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    else scene.Miss();
    return isCorrect;
}

}  // namespace MyProject::SpriteButtonAnswer

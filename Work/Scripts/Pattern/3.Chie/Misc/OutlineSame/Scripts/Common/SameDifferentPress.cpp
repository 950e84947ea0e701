/*
 * Gives the immediate reaction to a same or different press and returns the verdict unchanged, so
 * the caller can stop on a wrong press or go on to its own success steps. Nothing here waits.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlineSame/Scripts/Common/SameDifferentPress.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SameDifferentPress {

bool Begin(IWorkMixScene& scene, const Platform::Component* owner, bool isCorrect, VoiceType voiceType, const Platform::Component* button,
           const std::vector<const Platform::Component*>& shapes) {
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // The word belongs to the button pressed, so it is spoken for right and wrong presses alike.
    VoiceTypeExtensionMethods::Play(voiceType, owner, true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    for (const Platform::Component* shape : shapes) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(shape, isCorrect);
    // The miss is counted here, so a caller that gets false must not report it again.
    if (!isCorrect) scene.Miss();
    return isCorrect;
}

}  // namespace MyProject::SameDifferentPress

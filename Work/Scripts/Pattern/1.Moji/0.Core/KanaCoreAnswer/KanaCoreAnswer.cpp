/*
 * Turns a verdict already reached into its feedback: the chime and both animations are started
 * first, then a wrong tap is counted on the scene, and the same verdict is handed back.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreAnswer/KanaCoreAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::KanaCoreAnswer {

Platform::Task<bool> JudgeTapAsync(IWorkMixScene* scene, const Platform::Component* picture, const Platform::Component* piece, bool isCorrect) {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(piece, isCorrect);
    if (!isCorrect) scene->Miss();
    // Nothing is awaited in this body, so the verdict comes back without waiting for the
    // animations to end.
    co_return isCorrect;
}

}  // namespace MyProject::KanaCoreAnswer

/*
 * Judges one typed number against the correct one, plays the matching feedback, and on a wrong
 * number clears the keypad and reports a miss before handing back the verdict.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberKeypadJudge {

// Nothing is awaited here, so the result does not wait for the feedback to finish. A right number
// leaves the keypad as typed, and telling the scene of the answer is left to the caller.
Platform::Task<bool> JudgeAsync(IWorkMixScene& scene, NumberKeypad& keypad, int number, int correctNumber,
                                const std::vector<const Platform::Component*>& feedback) {
    const bool isCorrect = number == correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    for (const Platform::Component* target : feedback) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target, isCorrect);
    if (!isCorrect) {
        keypad.Clear();
        scene.Miss();
    }
    co_return isCorrect;
}

}  // namespace MyProject::NumberKeypadJudge

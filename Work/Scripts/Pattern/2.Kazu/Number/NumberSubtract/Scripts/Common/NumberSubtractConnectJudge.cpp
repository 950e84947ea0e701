/*
 * Judges one joined pair: sounds and motions start at once, then the task waits out the end
 * panel's voice before it reports a miss or lights the pair. A right pair is told to the caller
 * only by the returned true, since nothing here reports an answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractConnectJudge.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractConnectJudge {

Platform::Task<bool> JudgeAsync(Platform::Component* owner, IWorkMixScene* scene, WorkVoicePlayer& voicePlayer, Particle3::IPanel* start,
                                Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect, std::vector<SpriteButtonWithNumberSimple*> pictures) {
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    SeTypeExtensionMethods::Play(isCorrect);
    start->PlayAnswer(isCorrect);
    end->PlayAnswer(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pictures, isCorrect);
    // Taken before the wait, because the owner can go away while the voice plays; the test after
    // it then returns before scene, start, end or line is used again.
    const Platform::Ref<Platform::Component> alive(owner);
    co_await voicePlayer.PlayAsync(*end);
    // This false comes without a miss, so the result alone does not tell a caller which of the two
    // happened.
    if (!alive) co_return false;
    if (!isCorrect) {
        scene->Miss();
        co_return false;
    }
    // A cast across from the panel interface to the component; it gives null for a panel that is
    // not a component.
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(start));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(end));
    if (line) line->PlayCorrect();
    co_return true;
}

}  // namespace MyProject::NumberSubtractConnectJudge

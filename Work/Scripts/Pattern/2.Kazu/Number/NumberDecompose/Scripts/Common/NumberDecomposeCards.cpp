/*
 * Gives the card screens two independent helpers without shared state: one runs the common
 * reaction to a right drop, the other turns a template's references into a checked list of drop
 * targets.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberDecompose::NumberDecomposeCards {

// The block is taken before anything else, so it already holds while the sound and effects start.
// The effects are not awaited: the caller must keep the returned handle for as long as taps should
// stay blocked, since discarding it lets go at once.
std::shared_ptr<TapBlocker> TakeRightCard(IWorkMixScene& scene, DraggableCardBase* card) {
    auto block = CountingChoice::BlockTaps();
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    return block;
}

std::vector<DropComponent*> Targets(const std::vector<Platform::Ref<DropComponent>>& targets, size_t count, const char* screen) {
    std::vector<DropComponent*> out;
    // Empty references are skipped, so only filled ones count: three entries with one empty fail a
    // screen that needs 3.
    for (const auto& target : targets)
        if (DropComponent* drop = target.Get()) out.push_back(drop);
    // Too many targets fail just like too few.
    if (out.size() != count)
        throw Platform::InvalidOperationException(std::string(screen) + ": the template needs " + std::to_string(count) + " drop targets");
    return out;
}

}  // namespace MyProject::NumberDecompose::NumberDecomposeCards

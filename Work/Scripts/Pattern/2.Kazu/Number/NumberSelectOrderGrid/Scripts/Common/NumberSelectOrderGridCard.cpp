/*
 * Chooses the picture for the draggable card, decides which drop counts and starts the feedback of
 * a right one. A controller calls DrawPicture, loads that picture's sprite, then hands it to Setup
 * with its own target test and answer callback. That callback leads back to PlayCorrect. This code
 * keeps no state of its own.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridCard.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/IconPanel.h"

namespace MyProject::NumberSelectOrderGridCard {

const CommonSpriteMaster& DrawPicture(const std::string& patternId) {
    // Only pictures that pass IsUseWorkNumber can be drawn; a null result becomes an exception, so
    // callers take the reference without a check.
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(
        CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& p) { return p.IsUseWorkNumber(); });
    if (!picture) throw Platform::InvalidOperationException(patternId + ": no picture left to draw");
    return *picture;
}

void Setup(DraggableSpriteCard& card, const std::shared_ptr<Platform::Sprite>& sprite, std::function<bool(NumberSelectOrder7::IconPanel*)> isTarget,
           std::function<void()> onCorrect) {
    card.Setup(
        sprite,
        [isTarget = std::move(isTarget)](DropComponent* drop) {
            // A null drop is refused before its node is read. The panel is then looked up through
            // the parents, since the drop target sits below it.
            return drop && isTarget(drop->GetNode()->GetComponentInParent<NumberSelectOrder7::IconPanel>());
        },
        {}, {}, [onCorrect = std::move(onCorrect)](DropComponent*) { onCorrect(); });
    card.SetShadowSprite(sprite);
}

void PlayCorrect(IWorkMixScene& scene, DraggableSpriteCard& card, const std::vector<Platform::Ref<CorrectPlayerBase>>& correctPlayers) {
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    // Dragging ends before the controllers' delays, so the card cannot be dropped again while the
    // count plays.
    card.SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(&card);
    for (const auto& player : correctPlayers) player->Play();
}

}  // namespace MyProject::NumberSelectOrderGridCard

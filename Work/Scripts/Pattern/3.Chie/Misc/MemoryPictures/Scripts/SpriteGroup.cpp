/*
 * Makes a task's picture set by copying the arrangement built for the wanted count, then fills its
 * slots and bounces one of them. SetSprites and ShowCorrect of SpritePictures go through the
 * pointer to that copy, so SetupSpriteGroup has to run before them.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryPictures/Scripts/SpriteGroup.h"

#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::MemoryPictures {

PLATFORM_REGISTER_COMPONENT(SpriteGroup, MemoryPicturesSpriteGroup);
PLATFORM_REGISTER_COMPONENT(SpritePictures, MemoryPicturesSpritePictures);

void SpriteGroup::SetSprites(const std::vector<std::shared_ptr<Platform::Sprite>>& pictures) {
    for (size_t i = 0; i < pictures.size() && i < spriteRenderers.size(); ++i) spriteRenderers[i]->SetSprite(pictures[i]);
}

void SpriteGroup::ShowCorrect(int index) {
    if (index < 0 || index >= static_cast<int>(spriteRenderers.size())) return;
    Platform::Node* slot = spriteRenderers[static_cast<size_t>(index)]->GetNode();
    // An even loop count ends the yoyo where it began: the default 8 make four rises of 0.5 and
    // four falls.
    Platform::DOMoveY(slot, _moveEndValue, _moveDuration)
        .SetRelative()
        .SetEase(_moveEase)
        .SetLoops(_moveLoops, Platform::LoopType::Yoyo)
        .SetLink(GetNode());
}

// A count of 3 takes entry 2; 0 or a count past ArrangementCount() makes at() throw.
void SpritePictures::SetupSpriteGroup(int count) {
    Platform::Node* copy = Platform::Instantiate(m_spriteGroups.at(static_cast<size_t>(count - 1))->GetNode(), GetNode());
    copy->SetActive(true);
    _spriteGroup = copy->GetComponent<SpriteGroup>();
}

}  // namespace MyProject::MemoryPictures

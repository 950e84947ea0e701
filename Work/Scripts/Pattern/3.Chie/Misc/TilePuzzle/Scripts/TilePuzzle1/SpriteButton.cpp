/*
 * Fills one tile with its piece of the picture, its size and its click, and passes its draw order
 * to the sorting group. Each part is looked up through its Ref first, and a part that is not there
 * is skipped.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/SpriteButton.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::TilePuzzle {

PLATFORM_REGISTER_COMPONENT(SpriteButton, TilePuzzleSpriteButton);

void SpriteButton::Setup(std::shared_ptr<Platform::Sprite> sprite, glm::vec2 size, std::function<void()> onClick) {
    if (Platform::SpriteRenderer* piece = m_spriteRenderer.Get()) piece->SetSprite(std::move(sprite));
    if (Platform::SpriteRenderer* border = m_borderSpriteRenderer.Get()) border->SetSize(size);
    if (Platform::BoxCollider2D* collider = m_boxCollider2D.Get()) collider->SetSize(size);
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void SpriteButton::SetSortingOrder(int order) {
    if (Platform::SortingGroup* group = m_sortingGroup.Get()) group->SetSortingOrder(order);
}

int SpriteButton::SortingOrder() const {
    const Platform::SortingGroup* group = m_sortingGroup.Get();
    // A tile without a group reports 0, the order the controller gives a tile when its move ends.
    return group ? group->sortingOrder() : 0;
}

}  // namespace MyProject::TilePuzzle

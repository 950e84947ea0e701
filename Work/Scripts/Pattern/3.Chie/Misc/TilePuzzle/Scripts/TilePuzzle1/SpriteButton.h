#pragma once
#include <functional>
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject::TilePuzzle {

// One tile of a tile puzzle: its piece of the picture (the one renderer a turn moves), its frame, its
// tap area and its click. Registered for templates as TilePuzzleSpriteButton.
class SpriteButton final : public Sorvel::CacheableBehaviour {
public:
    // The frame's draw size and the tap area take `size`.
    void Setup(std::shared_ptr<Platform::Sprite> sprite, glm::vec2 size, std::function<void()> onClick);
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    ButtonEvent* Button() const { return m_button.Get(); }
    void SetSortingOrder(int order);
    int SortingOrder() const;

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRenderer;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;

public:
    PLATFORM_FIELDS(SpriteButton, m_spriteRenderer, m_borderSpriteRenderer, m_boxCollider2D, m_button, m_sortingGroup)
};

}  // namespace MyProject::TilePuzzle

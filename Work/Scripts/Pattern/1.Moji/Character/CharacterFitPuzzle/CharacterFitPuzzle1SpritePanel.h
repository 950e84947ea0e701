#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Platform {
class Sprite;
}

namespace MyProject::CharacterFitPuzzle::CharacterFitPuzzle1 {

// One cell of the cut picture: its piece, or, as a hole, the place its piece belongs (the drop target
// sits on the hole's base).
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, bool isVisible);

    bool IsVisible() const { return m_visibleBase && m_visibleBase->ActiveSelf(); }
    Platform::Node* InvisibleBase() const { return m_invisibleBase.Get(); }
    Platform::SpriteRenderer* Piece() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::Node> m_visibleBase;
    Platform::Ref<Platform::Node> m_invisibleBase;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

    PLATFORM_FIELDS(SpritePanel, m_visibleBase, m_invisibleBase, m_spriteRenderer)
};

}  // namespace MyProject::CharacterFitPuzzle::CharacterFitPuzzle1

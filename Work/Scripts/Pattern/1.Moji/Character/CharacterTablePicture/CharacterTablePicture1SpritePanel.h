#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace Platform {
class Sprite;
}

namespace MyProject::CharacterTablePicture1 {

// One cell of the picture table: its piece of the picture and its kana, or, emptied, the place its
// card belongs (the drop target sits on the emptied base).
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, const std::string& character, bool isVisible);

    bool IsVisible() const { return m_visibleBase && m_visibleBase->ActiveSelf(); }
    Platform::Node* InvisibleBase() const { return m_invisibleBase.Get(); }
    Platform::TextBase* CharacterText() const { return m_characterText.Get(); }
    Platform::SpriteRenderer* Piece() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::Node> m_visibleBase;
    Platform::Ref<Platform::Node> m_invisibleBase;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextBase> m_characterText;

    PLATFORM_FIELDS(SpritePanel, m_visibleBase, m_invisibleBase, m_spriteRenderer, m_characterText)
};

}  // namespace MyProject::CharacterTablePicture1

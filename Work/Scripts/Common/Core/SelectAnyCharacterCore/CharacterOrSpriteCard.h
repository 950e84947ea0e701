#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"

namespace MyProject {

// A slot of the drag screen: a drop target belongs to a slot when it or a parent carries this mark.
class CharacterOrSpriteIcon final : public Sorvel::CacheableBehaviour {
public:
    static bool IsSlot(const Platform::Component* dropTarget);
};

// A draggable card that shows either a text (a kana or a numeral, in its colour) or a picture.
class CharacterOrSpriteCard final : public DraggableCardBase {
public:
    // A text that is not blank shows the text, else the sprite.
    void Setup(const std::string& text, const Platform::Color& textColor, std::shared_ptr<Platform::Sprite> sprite, IsCorrectDelegate onIsCorrect,
               std::function<void()> onBeginDrag, DropDelegate onCorrect, DropDelegate onIncorrect);

    Platform::TextMesh* CharacterText() const { return m_characterText.Get(); }
    Platform::SpriteRenderer* Sprite() const { return m_spriteRenderer.Get(); }
    // Whether the card shows its text (else its picture).
    bool ShowsText() const;

private:
    Platform::Ref<Platform::TextMesh> m_characterText;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS_BASE(CharacterOrSpriteCard, DraggableCardBase, m_characterText, m_spriteRenderer)
};

}  // namespace MyProject

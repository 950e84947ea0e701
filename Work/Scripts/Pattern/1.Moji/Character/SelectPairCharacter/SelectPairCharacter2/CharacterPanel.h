#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPairCharacter2 {

// A coloured panel of one kana that takes the card of the same reading; a tap reads its kana.
class CharacterPanel final : public Sorvel::CacheableBehaviour {
public:
    // The base takes the pair's colour; the second base the same colour, invisible.
    void Setup(const std::string& character, const Platform::Color& color, IWorkMixScene* workMixScene);

    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }
    const std::string& Character() const { return m_character; }

    Platform::Ref<Platform::SpriteRenderer> m_defaultBaseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_correctBaseSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_hiraganaText;
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<DropComponent> m_dropComponent;

private:
    std::string m_character;

public:
    PLATFORM_FIELDS(CharacterPanel, m_defaultBaseSpriteRenderer, m_correctBaseSpriteRenderer, m_hiraganaText, m_buttonEvent, m_dropComponent)
};

}  // namespace MyProject::SelectPairCharacter2

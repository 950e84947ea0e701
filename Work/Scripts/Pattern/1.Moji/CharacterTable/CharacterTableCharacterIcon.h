#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

// One cell of a kana table: the kana on its column's colour, or the blank that takes the right card.
class CharacterTableCharacterIcon final : public Sorvel::CacheableBehaviour {
public:
    // The text is set in both cases; a hidden cell shows only its blank.
    void Setup(bool isHide, const std::string& character, const Platform::Color& color, std::function<void()> onClick);

    Platform::TextBase* CharacterText() const { return m_characterText.Get(); }
    Platform::Node* HideBase() const { return m_hideBase.Get(); }
    bool IsHide() const { return m_hideBase && m_hideBase->ActiveSelf(); }

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextBase> m_characterText;
    Platform::Ref<Platform::SpriteRenderer> m_textBase;
    Platform::Ref<Platform::Node> m_hideBase;

    PLATFORM_FIELDS(CharacterTableCharacterIcon, m_button, m_characterText, m_textBase, m_hideBase)
};

}  // namespace MyProject

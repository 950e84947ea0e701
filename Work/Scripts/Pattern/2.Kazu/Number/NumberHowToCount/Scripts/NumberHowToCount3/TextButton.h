#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberHowToCount::NumberHowToCount3 {

// One numbered reading: the number on a coloured base and its reading beside it, tappable as a whole.
class TextButton final : public Platform::Component {
public:
    void Setup(int number, const std::string& text, const Platform::Color& color, std::function<void()> onClick);

    Platform::Ref<Platform::SpriteRenderer> m_numberBase;
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;

    PLATFORM_FIELDS(TextButton, m_numberBase, m_numberText, m_nameText, m_button)
};

}  // namespace MyProject::NumberHowToCount::NumberHowToCount3

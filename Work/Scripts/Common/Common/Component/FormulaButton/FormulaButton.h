#pragma once
#include <functional>
#include <string_view>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {


namespace NumberAdditionFormula::NumberAdditionFormula1 {

// A formula as an answer button, one text per character.
class FormulaButton final : public Platform::Component {
public:
    // One copy of the character template per character, in a centred row; copies of an earlier call stay.
    void Setup(std::string_view character, std::function<void()> onClick);
    const std::vector<Platform::TextBase*>& Texts() const { return m_texts; }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextBase> m_textSource;
    float m_layoutSpacing = 0.5f;
    std::vector<Platform::TextBase*> m_texts;
    PLATFORM_FIELDS(FormulaButton, m_button, m_textSource, m_layoutSpacing)
};

}  // namespace NumberAdditionFormula::NumberAdditionFormula1

}  // namespace MyProject

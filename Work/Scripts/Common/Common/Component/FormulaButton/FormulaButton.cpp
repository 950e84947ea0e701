/*
 * Spells a formula on a button by cloning a text template once per character, and sets the tap
 * action.
 */
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Utils/TextClone.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1 {

PLATFORM_REGISTER_COMPONENT(FormulaButton, NumberAdditionFormula1FormulaButton);

void FormulaButton::Setup(std::string_view character, std::function<void()> onClick) {
    const auto characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(character);
    // m_texts is replaced, so Texts() lists only the newest copies. For "3+4" three texts are
    // made, reading 3, + and 4; the loop below runs over the copies and indexes characters with
    // the same i.
    m_texts = TextClone::Clone(m_textSource.Get(), static_cast<int>(characters.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_texts.size(); ++i) m_texts[i]->SetText(characters[i]);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1

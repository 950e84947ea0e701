#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberFormula5 {

// A whole formula on a tappable panel, whose result may be shown wrong until it is read out.
class FormulaPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const IWorkNumberAdditionSubtractPatternMaster& formula);
    void Setup(int left, const std::string& symbol, int right, int result);
    Platform::TextMesh* ResultNumberText() const { return m_resultNumberText.Get(); }
    // Read out in this order: the first number, the symbol, the second number, the equal sign.
    std::vector<const Platform::Component*> FormulaComponents() const;

private:
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    Platform::Ref<Platform::TextMesh> m_resultNumberText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_formulaComponents;
    PLATFORM_FIELDS(FormulaPanel, m_leftNumberText, m_symbolText, m_rightNumberText, m_resultNumberText, m_formulaComponents)
};

}  // namespace MyProject::NumberFormula5

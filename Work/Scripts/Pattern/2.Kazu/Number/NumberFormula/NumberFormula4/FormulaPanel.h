/*
 * Declares a component that shows one complete formula through four text references, filled either
 * from a formula row or from four loose values. Both Setup overloads write text through the
 * references and keep no copy of the formula, so a caller that needs it later has to hold it
 * itself.
 */
#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberFormula4 {

// A whole formula, result included, on a tappable panel.
class FormulaPanel final : public Sorvel::CacheableBehaviour, public ISetup<IWorkNumberAdditionSubtractPatternMaster> {
public:
    void Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) override;
    void Setup(int left, const std::string& symbol, int right, int result);

private:
    // Setup does not assign these references, so all four have to be filled before it is called.
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    Platform::Ref<Platform::TextMesh> m_resultNumberText;
    PLATFORM_FIELDS(FormulaPanel, m_leftNumberText, m_symbolText, m_rightNumberText, m_resultNumberText)
};

}  // namespace MyProject::NumberFormula4

/*
 * Holds a formula row of two number texts with a drop gap between them and no place for a result.
 * Setup writes the numbers, and the controller takes the gap from each panel to connect it with
 * the symbol cards.
 */
#pragma once
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject::NumberFormula3 {

// A formula without its result, with a gap for the symbol.
class FormulaPanel final : public Sorvel::CacheableBehaviour, public ISetup<IWorkNumberAdditionSubtractPatternMaster> {
public:
    void Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) override;
    void Setup(int left, int right);
    // Qualified return type, since the method hides the component type of the same name within the
    // class.
    MyProject::DropComponent* DropComponent() const { return m_dropComponent.Get(); }

private:
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<MyProject::DropComponent> m_dropComponent;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    PLATFORM_FIELDS(FormulaPanel, m_leftNumberText, m_dropComponent, m_rightNumberText)
};

}  // namespace MyProject::NumberFormula3

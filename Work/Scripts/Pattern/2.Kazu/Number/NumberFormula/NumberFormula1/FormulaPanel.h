/*
 * Holds a formula row whose operator place is a drop gap between two number texts, with the result
 * text after them. Setup writes the three texts from a table row or from plain numbers, and the
 * controller then takes the gap out of each panel to wire it to the symbol cards.
 */
#pragma once
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject::NumberFormula1 {

// A formula with its result and a gap for the symbol.
class FormulaPanel final : public Sorvel::CacheableBehaviour, public ISetup<IWorkNumberAdditionSubtractPatternMaster> {
public:
    void Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) override;
    void Setup(int left, int right, int result);
    // The return type is qualified because inside this class the plain name means this method, not
    // the component type.
    MyProject::DropComponent* DropComponent() const { return m_dropComponent.Get(); }

private:
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<MyProject::DropComponent> m_dropComponent;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    Platform::Ref<Platform::TextMesh> m_resultNumberText;
    PLATFORM_FIELDS(FormulaPanel, m_leftNumberText, m_dropComponent, m_rightNumberText, m_resultNumberText)
};

}  // namespace MyProject::NumberFormula1

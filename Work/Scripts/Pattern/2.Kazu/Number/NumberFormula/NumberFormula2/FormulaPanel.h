#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"

namespace MyProject::NumberFormula2 {

// A formula without its result at one end of a line; it belongs with a formula panel of the same
// result. It has no text, target or voice of its own.
class FormulaPanel final : public Sorvel::CacheableBehaviour, public Particle3::IPanel, public ISetup<IWorkNumberAdditionSubtractPatternMaster> {
public:
    void Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) override;
    bool CanConnect(Particle3::IPanel* panel) override;
    void PlayAnswer(bool isCorrect) override;
    void StopAnswer() override;
    const std::string& Text() const override;
    const Particle3::PanelTarget& Target() const override;
    const std::string& VoiceFileName() const override;
    int ResultNumber() const { return m_resultNumber; }

private:
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    int m_resultNumber = 0;
    PLATFORM_FIELDS(FormulaPanel, m_leftNumberText, m_symbolText, m_rightNumberText)
};

}  // namespace MyProject::NumberFormula2

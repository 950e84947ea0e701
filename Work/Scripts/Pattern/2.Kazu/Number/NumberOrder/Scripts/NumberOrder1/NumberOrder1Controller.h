#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberOrder::NumberOrder1 {

// Five numbers that grow or shrink by one step, joined by arrows; one of the last three is "？" and the
// child keys it on the keypad. A right number fades the step labels in, one after another.
class NumberOrder1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The places that may be asked (0 based): the third, fourth or fifth number.
    static const std::vector<int>& HIDE_INDEXES();

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<int>& Numbers() const { return m_numbers; }
    int HiddenIndex() const { return m_hiddenIndex; }

private:
    Platform::Task<> AnswerAsync(int number);

    // A panel's and an arrow's own picture takes its colour.
    Platform::Ref<SetColorComponent> m_numberPanelSource;
    Platform::Ref<SetColorComponent> m_arrowSpriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_addNumberTextSource;
    Platform::Ref<Platform::Node> m_questionText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    float m_layoutSpacing = 2.4f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberOrder1Controller, m_numberPanelSource, m_arrowSpriteRendererSource, m_addNumberTextSource, m_questionText, m_numberKeypad,
                    m_resultNumber, m_layoutSpacing, m_colorTypes)

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_numbers;
    int m_hiddenIndex = -1;
    SetColorComponent* m_hiddenPanel = nullptr;
    std::vector<Platform::TextMesh*> m_addNumberTexts;
};

}  // namespace MyProject::NumberOrder::NumberOrder1

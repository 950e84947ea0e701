#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::DrawNumberSelectLargeNumber1 {

// A number on a tinted face; a tap reads it. Not an answer button.
class NumberButtonSimple final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, const Platform::Color& color, std::function<void()> onClick);

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_backgroundSpriteRenderer;
    Platform::Ref<Platform::TextBase> m_numberText;
    PLATFORM_FIELDS(NumberButtonSimple, m_button, m_backgroundSpriteRenderer, m_numberText)
};

// A few numbers on coloured buttons; the child writes the largest of them or, on other tasks, the
// smallest.
class DrawNumberSelectLargeNumber1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Task ids 1 and 2 ask for the largest, 3 and 4 for the smallest, and so on by twos.
    static bool IsLarge(int taskId) { return ((taskId - 1) / 2) % 2 == 0; }

    const std::vector<NumberButtonSimple*>& NumberButtons() const { return m_numberButtons; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<NumberButtonSimple> m_numberButtonSource;
    float m_layoutSpacing = 2.0f;
    ColumnRowData m_maxColumnRowData{3, 2};
    PLATFORM_FIELDS(DrawNumberSelectLargeNumber1Controller, m_drawCharacterComponent, m_numberButtonSource, m_layoutSpacing)

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::vector<NumberButtonSimple*> m_numberButtons;
    int m_correctNumber = 0;
    size_t m_correctIndex = 0;
};

}  // namespace MyProject::DrawNumberSelectLargeNumber1

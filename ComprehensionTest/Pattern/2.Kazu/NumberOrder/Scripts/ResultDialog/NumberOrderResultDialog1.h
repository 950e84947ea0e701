#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberOrder {

// The whole sequence, one number in red; a number speaks itself when tapped.
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it. A correctIndex outside the sequence marks nothing.
    void Open(int correctIndex, std::vector<int> allNumbers);
    const std::vector<Platform::Text*>& NumberTexts() const { return m_numberTexts; }

private:
    Platform::Task<> OpenAsync(int correctIndex, std::vector<int> allNumbers);
    void Build(int correctIndex, const std::vector<int>& allNumbers);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_arrowTransformSource;
    glm::vec2 m_numberTextLayoutSpacing{0.0f};
    std::vector<Platform::Text*> m_numberTexts;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_numberTextSource, m_arrowTransformSource, m_numberTextLayoutSpacing)
};

}  // namespace MyProject::NumberOrder

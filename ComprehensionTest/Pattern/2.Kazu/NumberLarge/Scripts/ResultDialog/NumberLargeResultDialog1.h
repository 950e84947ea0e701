#pragma once
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject::NumberLarge {

// The numbers in ascending order, each once, with a mark between neighbours; the asked end in red. A tapped number is read aloud.
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it.
    void Open(bool isLarge, std::vector<int> numbers);
    const std::vector<Platform::Text*>& Numbers() const { return m_numbers; }

private:
    Platform::Task<> RunAsync(bool isLarge, std::vector<int> numbers);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::RectTransform> m_arrowTransformSource;
    float m_numberTextLayoutSpacing = 0.0f;
    std::vector<Platform::Text*> m_numbers;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_numberTextSource, m_arrowTransformSource, m_numberTextLayoutSpacing)
};

}  // namespace MyProject::NumberLarge

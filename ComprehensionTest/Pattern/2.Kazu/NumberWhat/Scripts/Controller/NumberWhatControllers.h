#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupDataCreator/NumberWhatSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A row of pictures with one marked: tap the number of its place, counted from the level's side.
class NumberWhatController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberWhat::SetupData1>& Question() const { return m_question; }

private:
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowTransformSource;
    Platform::Ref<Platform::Node> m_targetArrowTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberWhat::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    // "{word}" is the marked picture's name, read by its own voice.
    ChoiceQuestionFlow::Title m_leftTitle;
    ChoiceQuestionFlow::Title m_rightTitle;
    std::optional<NumberWhat::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberWhatController1, m_scaleTransform, m_spriteRendererSource, m_arrowTransformSource, m_targetArrowTransform, m_choiceButtonSource,
                    m_setupDataCreator, m_layoutSpacing, m_leftTitle, m_rightTitle)
};

}  // namespace MyProject

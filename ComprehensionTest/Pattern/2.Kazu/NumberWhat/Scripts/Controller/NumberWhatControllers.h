#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupDataCreator/NumberWhatSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A row of pictures with one marked: the child gives the number of its place, counted from the level's side,
// on number buttons (level 1) or written on the write core (level 5), whichever the template holds; the scale
// and the arrows between the pictures where the template has them. Each screen takes its row's title of that
// side ("left", "right"): "{word}" the marked picture's name read by its own voice, or on the picture buttons
// the asked place read by its number voice.
class NumberWhatMarkedRowController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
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
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<NumberWhat::MarkedRowSetupDataCreator> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    std::optional<NumberWhat::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberWhatMarkedRowController, m_scaleTransform, m_spriteRendererSource, m_arrowTransformSource, m_targetArrowTransform,
                    m_choiceButtonSource, m_coreController, m_setupDataCreator, m_layoutSpacing)
};

// Picture buttons in counting order: tap the one at the position the title names.
class NumberWhatController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberWhat::SetupData1>& Question() const { return m_question; }
    // The picture buttons in counting order (index 0 stands at the level's side); empty before the set-up.
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

private:
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowTransformSource;
    Platform::Ref<NumberWhat::SetupDataCreator2> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    std::optional<NumberWhat::SetupData1> m_question;
    std::vector<ChoiceButtonComponent*> m_buttons;

public:
    PLATFORM_FIELDS(NumberWhatController2, m_scaleTransform, m_choiceButtonSource, m_arrowTransformSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject

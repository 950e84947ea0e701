/*
 * Declares the controller that shows one group of pictures and takes a tapped number as the
 * answer. SetupAsync fills the question and the picture list, which the two getters then expose;
 * the remaining fields are its templates and settings.
 */
#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupDataCreator/NumberSelectSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// One group of identical pictures; tap the number button that says how many.
class NumberSelectController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberSelect::SetupData1>& Question() const { return m_record; }
    // Empty until SetupAsync has cloned the pictures; the clones are listed before their sprite
    // has loaded.
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_copies; }

private:
    // The index is a position in the choice numbers, not the number itself: with choices 3, 4, 5,
    // index 2 means 5.
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberSelect::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    // By the shown layout's row count - 1.
    std::vector<float> m_scales;
    // Must be filled before AnswerAsync runs, which reads it without a check.
    std::optional<NumberSelect::SetupData1> m_record;
    // Plain pointers: they neither keep the copies alive nor notice their destruction.
    std::vector<Platform::SpriteRenderer*> m_copies;

public:
    // m_record and m_copies are left out, being state that SetupAsync creates.
    PLATFORM_FIELDS(NumberSelectController1, m_spriteRendererSource, m_scaleTransform, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing, m_scales)
};

}  // namespace MyProject

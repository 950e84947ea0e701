/*
 * Declares the two controllers that put a counting question on screen: one answered by tapping a
 * choice, one by writing a hidden kana. Both are set up through SetupAsync, draw their question
 * from a setup data creator of their own, and keep the resulting record together with pointers to
 * the picture copies. The record and the pointers can be read from outside through const
 * accessors. The scene references and layout numbers come in through the serialized field lists.
 */
#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/SetupDataCreator/NumberHowToCountSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A group of things; tap the reading that counts them.
class NumberHowToCountController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // Returns a task, so the accessors below should be read only once it has completed.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberHowToCount::SetupData1>& Question() const { return m_record; }
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_copies; }

private:
    // Both parameters are taken by value: a reference could dangle once the task suspends, while a
    // copied question handle stays valid.
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_thingSource;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberHowToCount::SetupDataCreator1> m_setupDataCreator;
    // A serialized value replaces this default.
    float m_layoutSpacing = 1.024f;
    // By the layout's row count - 1.
    std::vector<float> m_scales;
    // Optional because a record can't be built without a question: SetupData1 has no default
    // constructor.
    std::optional<NumberHowToCount::SetupData1> m_record;
    // Plain pointers that own nothing; they are valid only as long as the copied nodes exist.
    std::vector<ChoiceButtonComponent*> m_buttons;
    std::vector<Platform::SpriteRenderer*> m_copies;

public:
    // Lists the fields that take part in serialization. The record and the copies are run-time
    // state and stay out; a new scene reference has to be added here.
    PLATFORM_FIELDS(NumberHowToCountController1, m_thingSource, m_scaleTransform, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing, m_scales)
};

// The things and their reading with one kana hidden; write it by hand.
class NumberHowToCountController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberHowToCount::SetupData5>& Question() const { return m_record; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_copies; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<NumberHowToCount::SetupDataCreator5> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    std::vector<float> m_scales;
    // Empty until a question is stored, so test it before reading the hidden position or the
    // candidates.
    std::optional<NumberHowToCount::SetupData5> m_record;
    std::vector<Platform::SpriteRenderer*> m_copies;

public:
    PLATFORM_FIELDS(NumberHowToCountController5, m_coreController, m_scaleTransform, m_spriteRendererSource, m_writeSentenceText, m_setupDataCreator,
                    m_layoutSpacing, m_scales)
};

}  // namespace MyProject

/*
 * Declares the controllers of the two choice levels. A scene calls SetupAsync first, which draws
 * the record and binds the buttons. A tap then runs the private AnswerAsync with the question that
 * set-up created. The serialized references come from the template, and the record is the state
 * that set-up leaves behind for the answer.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/Common/WordCompareChoiceButton.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/SetupDataCreator/WordCompareSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// The word with its picture pair; pick its opposite among word buttons.
class WordCompareController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // Throws if the creator or the button template is unset, and cancels if the controller is
    // destroyed while the pictures load.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<WordCompare::SetupData1>& Question() const { return m_record; }

private:
    // Needs m_record filled, as it looks up the chosen word's voice there. The index is that of a
    // button in the question.
    Platform::Task<> AnswerAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int index);

    // The word's picture first, the opposite's last; the answer feedback relies on that order.
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<Platform::TextMesh> m_wordText;
    // Holds the opposite from set-up on, at scale 0 until a right answer.
    Platform::Ref<Platform::TextMesh> m_correctWordText;
    // Switched off by a right answer only.
    Platform::Ref<Platform::TextMesh> m_questionText;
    // The template that is cloned once per choice word.
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordCompare::SetupDataCreator1> m_setupDataCreator;
    // Replaced by each set-up; not serialized.
    std::optional<WordCompare::SetupData1> m_record;

public:
    PLATFORM_FIELDS(WordCompareController1, m_spriteRenderers, m_wordText, m_correctWordText, m_questionText, m_choiceButtonSource, m_setupDataCreator)
};

// Two picture pairs with two words each: pick the one whose second word is the true opposite.
class WordCompareController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Empty until SetupAsync has drawn a record.
    const std::optional<WordCompare::SetupData2>& Question() const { return m_record; }

private:
    // Works from the question alone and doesn't read m_record.
    Platform::Task<> AnswerAsync(std::shared_ptr<ChoiceQuestionFlow::Question> question, int index);

    Platform::Ref<WordCompare::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<WordCompare::SetupDataCreator2> m_setupDataCreator;
    // The gap handed to the cloning of the buttons; 5.5 unless the template sets another.
    float m_layoutSpacing = 5.5f;
    std::optional<WordCompare::SetupData2> m_record;

public:
    PLATFORM_FIELDS(WordCompareController2, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject

#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/SetupData/NumberAdditionSentenceSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::NumberAdditionSentenceTest {

// The story with its numbers coloured and the right formula with its result; a tap on either reads it.
// Nothing plays by itself.
class ResultDialog1 final : public Platform::Component {
public:
    void Open(const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
              FormulaPtr correctFormulaMaster);
    // The texts it shows and the voices a tap reads, for its tests.
    const std::string& SentenceText() const { return m_sentence; }
    const std::string& FormulaText() const { return m_formula; }
    const std::vector<std::string>& SentenceVoices() const { return m_sentenceVoices; }

private:
    Platform::Task<> OpenAsync(const CommonSpriteMaster& commonSpriteMaster, const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                               FormulaPtr correctFormulaMaster);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<ButtonEvent> m_formulaButton;
    std::string m_sentence;
    std::string m_formula;
    std::vector<std::string> m_sentenceVoices;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_sentenceButton, m_formulaButton)
};

}  // namespace MyProject::NumberAdditionSentenceTest

#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/SetupDataCreator/NumberReadSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// Numeral buttons in a row: the title gives a reading, tap the numeral that reads so (level 1); or each button
// a numeral with a reading, tap the one whose reading is its numeral's (6). The row says whether a button
// carries its pair's reading under its numeral ("pair_readings"), which faces the buttons wear ("faces": light
// or strong) and what a tap reads ("read_tapped": the tapped numeral, right or wrong, while the button hops or
// shakes whole; or "right_only": a right button's number while its reading jumps).
class NumberReadNumeralsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberRead::SetupData1>& Question() const { return m_record; }
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberRead::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberRead::SetupData1> m_record;
    std::vector<ChoiceButtonComponent*> m_buttons;
    bool m_readsRightOnly = false;

public:
    PLATFORM_FIELDS(NumberReadNumeralsController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// One numeral; tap the button with its reading.
class NumberReadController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberRead::SetupData1>& Question() const { return m_record; }
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberRead::SetupDataCreator1> m_setupDataCreator;
    std::optional<NumberRead::SetupData1> m_record;
    std::vector<ChoiceButtonComponent*> m_buttons;

public:
    PLATFORM_FIELDS(NumberReadController2, m_numberText, m_choiceButtonSource, m_setupDataCreator)
};

// A numeral and its reading with one kana hidden; write it by hand.
class NumberReadController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberRead::SetupData5>& Question() const { return m_record; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<NumberRead::SetupDataCreator5> m_setupDataCreator;
    std::optional<NumberRead::SetupData5> m_record;

public:
    PLATFORM_FIELDS(NumberReadController5, m_coreController, m_numberText, m_writeSentenceText, m_setupDataCreator)
};

}  // namespace MyProject

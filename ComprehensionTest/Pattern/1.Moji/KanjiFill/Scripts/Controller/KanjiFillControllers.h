#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace MyProject::KanjiFill {

struct Question1;
struct Question3;
struct WordRowQuestion;

// Every screen is its level's question: it draws its record from the level row's tables (the fill
// patterns, or the look-alike pairs) and shows it with the row's title.

// Level 1's screen: the word's picture over a column of spellings; tap the right one.
class KanjiFillControllerCore1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData1 record);

    // The spellings on screen, in the record's order, and which of them is right.
    const std::vector<KanjiRubyChoiceButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<Question1> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<KanjiRubyChoiceButton> m_choiceButtonSource;
    std::vector<KanjiRubyChoiceButton*> m_buttons;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore1, m_spriteRenderer, m_choiceButtonSource)
};

// Levels 2 and 4 share a row of pictured word buttons; what differs is said by the level's screen.
class WordRowScreen : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    const std::vector<KanjiRubyChoiceButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }

protected:
    // The buttons in a centred row, each its word's picture and spelling; fills question.
    Platform::Task<> BuildRowAsync(std::shared_ptr<WordRowQuestion> question, const std::vector<KanjiRubyDatas>& spellings,
                                   ChoiceQuestionFlow::Title title);
    Platform::Task<> AnswerAsync(std::shared_ptr<WordRowQuestion> question, int index);

    Platform::Ref<KanjiRubyChoiceButton> m_choiceButtonSource;
    float m_layoutSpacing = 5.0f;
    std::vector<KanjiRubyChoiceButton*> m_buttons;
    int m_correctIndex = -1;
};

// Level 2's screen: a row of pictured words, one written right; tap it.
class KanjiFillControllerCore2 final : public WordRowScreen {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData2 record);

    PLATFORM_FIELDS(KanjiFillControllerCore2, m_choiceButtonSource, m_layoutSpacing)
};

// Level 4's screen: a sample kanji over a row of pictured words, each with a circle; tap the word it fits.
class KanjiFillControllerCore4 final : public WordRowScreen {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData4 record);

private:
    Platform::Ref<Platform::TextMesh> m_sampleCharacterText;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore4, m_sampleCharacterText, m_choiceButtonSource, m_layoutSpacing)
};

// Level 3's screen: the picture over the word, the asked kanji under a circle with its reading above,
// and a column of kanji buttons; tap the one that belongs in the circle.
class KanjiFillControllerCore3 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData3 record);

    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }
    Platform::TextMesh* HiddenText() const { return m_hiddenText.Get(); }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<Question3> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_rubyTextSource;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::Node> m_circleText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    std::vector<ChoiceButtonComponent*> m_buttons;
    Platform::Ref<Platform::TextMesh> m_hiddenText;
    Platform::Ref<Platform::TextMesh> m_hiddenRubyText;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore3, m_spriteRenderer, m_rubyTextSource, m_characterTextSource, m_circleText, m_choiceButtonSource)
};

// Level 5's screen: the picture over the word, the asked kanji under a circle with its reading above, a
// column of the candidate kanji, and the handwriting level that recognises and judges the written one. The
// row's title goes by the count of candidates ("two", "many").
class KanjiFillControllerCore5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData5 record);

    const SetupData5* Record() const { return m_record ? &*m_record : nullptr; }
    WriteFillControllerCore1* CoreController() const { return m_coreController.Get(); }
    const std::vector<Platform::TextMesh*>& ChoiceTexts() const { return m_choiceTexts; }
    Platform::TextMesh* HiddenText() const { return m_hiddenText.Get(); }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_rubyTextSource;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::TextMesh> m_choiceCharacterTextSource;
    Platform::Ref<CircleTextController> m_circleTextController;
    std::optional<SetupData5> m_record;
    std::vector<Platform::TextMesh*> m_choiceTexts;
    Platform::Ref<Platform::TextMesh> m_hiddenText;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore5, m_coreController, m_spriteRenderer, m_rubyTextSource, m_characterTextSource, m_choiceCharacterTextSource,
                    m_circleTextController)
};

}  // namespace MyProject::KanjiFill

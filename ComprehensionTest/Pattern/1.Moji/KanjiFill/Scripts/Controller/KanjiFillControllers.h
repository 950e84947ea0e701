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
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace MyProject::KanjiFill {

struct Question3;

// Every screen is its level's question: it draws its record from the level row's tables (the fill
// patterns, or the look-alike pairs) and shows it with the row's title.

// Levels 1, 2 and 4 are kanji word buttons (KanjiWordChoiceController); their template's drawer draws the
// record its row's "question" says: "spelling" (level 1: the spellings of one word, stacked from the bottom
// beside its one picture), "written" (level 2: pictured words in a row, one written right) or "sample"
// (level 4: pictured words in a row, each with a circle, under the sample kanji; the right word shows whole
// once tapped).
class WordChoiceDrawer final : public Platform::Component, public KanjiWordChoice::ISource {
public:
    KanjiWordChoice::Question CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;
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

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/SetupDataCreator/WordVerbSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

namespace WordVerb {
struct Question;
// What a finder reads of a choice level's question on screen: the buttons in choice order and the right one.
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    int correctIndex = -1;
};
}  // namespace WordVerb

// Pictures in a row: tap the one that shows the verb the title names.
class WordVerbController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordVerb::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<WordVerb::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordVerb::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    std::shared_ptr<WordVerb::Question> m_question;

public:
    PLATFORM_FIELDS(WordVerbController1, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// One picture and a column of words: tap the word that fits it.
class WordVerbController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordVerb::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<WordVerb::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordVerb::SetupDataCreator1> m_setupDataCreator;
    std::shared_ptr<WordVerb::Question> m_question;

public:
    PLATFORM_FIELDS(WordVerbController2, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

// Pictures each with a word: tap the one whose word fits its picture.
class WordVerbController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordVerb::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<WordVerb::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordVerb::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    std::shared_ptr<WordVerb::Question> m_question;

public:
    PLATFORM_FIELDS(WordVerbController4, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// The verb's picture and its word with an aqua ○ for the first kana, written by hand.
class WordVerbController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const WordVerb::SetupData5* Question() const { return m_record.get(); }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<WordVerb::SetupDataCreator5> m_setupDataCreator;
    std::shared_ptr<const WordVerb::SetupData5> m_record;

public:
    PLATFORM_FIELDS(WordVerbController5, m_coreController, m_spriteRenderer, m_writeSentenceText, m_setupDataCreator)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "ComprehensionTest/Common/ChoiceRecord/ChoiceRecord.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace MyProject {

class KanjiWordMaster;

namespace KanjiWordChoice {

// A question of kanji word buttons as a family draws it over its record (kept whole for the results).
struct Question : ChoiceRecord::Kept {
    std::vector<const KanjiWordMaster*> words;           // the word each button says; one-word questions: the same on every button
    std::vector<std::vector<KanjiRubyData>> spellings;   // each button's characters with the readings above them
    bool isOneWord = false;                              // the spellings of one word beside its picture; else a word's picture on each button
    std::string sample;                                  // the sample kanji shown over the buttons ("" none)
    bool isWholeWhenRight = false;                       // the right button shows its word's own spelling once tapped
    std::string titleCase;                               // the row title's case ("" its one title)
};

// What a family's drawer of the kanji word button levels gives the screen.
class ISource {
public:
    virtual ~ISource() = default;
    virtual Question CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const = 0;
};

struct Asked;

}  // namespace KanjiWordChoice

// Kanji word buttons, each a spelling with its readings, one of them right; the question comes from the family's
// drawer (KanjiWordChoice::ISource) named by m_setupDataCreator. One word: its spellings stacked from the bottom
// beside its picture (m_spriteRenderer); else the words in a row, m_layoutSpacing apart, each with its picture
// (a picture with a background of its own has no plate). A tap plays the answer sound, the button's mark and its
// hop or shake (and the one picture's), then the word's voice when right.
class KanjiWordChoiceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The spellings on screen, in the record's order, and which of them is right.
    const std::vector<KanjiRubyChoiceButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }
    // The record as the family's type (nullptr before a question or for another family's).
    template <class T>
    const T* Record() const {
        return m_question ? m_question->As<T>() : nullptr;
    }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<KanjiWordChoice::Asked> asked, int index);

    Platform::Ref<Platform::Component> m_setupDataCreator;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;    // the one word's picture
    Platform::Ref<KanjiRubyChoiceButton> m_choiceButtonSource;
    float m_layoutSpacing = 5.0f;                                 // the row's spacing
    Platform::Ref<Platform::TextMesh> m_sampleCharacterText;      // the sample kanji
    std::shared_ptr<const KanjiWordChoice::Question> m_question;
    std::vector<KanjiRubyChoiceButton*> m_buttons;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiWordChoiceController, m_setupDataCreator, m_spriteRenderer, m_choiceButtonSource, m_layoutSpacing, m_sampleCharacterText)
};

}  // namespace MyProject

#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceBlankDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {

namespace SentenceChoice {

// What a finder reads of a sentence choice on screen: the buttons in choice order, their sentences, the right one.
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    std::vector<std::string> texts;
    int correctIndex = -1;
};

struct Question;
struct BlankQuestion;

}  // namespace SentenceChoice

// A picture and a column of sentences from the template's drawer: tap the sentence that fits the picture. A
// tap is judged by the button tapped. The picture hops or shakes with the answer, a right sentence turns red
// and hops while it is read. The column is centred on the template's button, or stands on it (the last sentence
// in its place) where the level row sets "from_bottom".
class SentenceColumnController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SentenceChoice::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceChoice::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    std::shared_ptr<SentenceChoice::Question> m_question;

public:
    PLATFORM_FIELDS(SentenceColumnController, m_spriteRenderer, m_choiceButtonSource, m_drawer)
};

// Cards of a picture and a sentence each, from the template's drawer: tap the card whose sentence is right.
// A tap is judged by the card tapped. A right one turns red and hops while its row is read; the tapped card
// hops or shakes, or only its picture where the level row sets "tween_picture".
class SentenceCardsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SentenceChoice::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceChoice::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    std::shared_ptr<SentenceChoice::Question> m_question;

public:
    PLATFORM_FIELDS(SentenceCardsController, m_choiceButtonSource, m_drawer)
};

// The picture and its sentence with a framed blank, from the template's drawer: tap what fills it. The sentence
// is laid out with the drawer's text in the blank and the frame over it, then an aqua "？" takes its place. A
// tap is judged by the drawer's rule; the picture and the tapped button hop or shake, and a right answer fills
// the blank in red, fades the frame and reads the sentence before it is reported.
class SentenceBlankController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The right choice is the first that fills the blank.
    SentenceChoice::ShownQuestion Shown() const;
    // The blank's label; nullptr before the set-up.
    Platform::TextMesh* BlankText() const;
    // The family's record of the question asked, or nullptr before the set-up or for another type.
    template <class T>
    const T* Record() const {
        return std::any_cast<T>(&m_record);
    }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceChoice::BlankQuestion> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::Ref<Platform::TextMesh>> m_wordTexts;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    float m_alignTextLayoutSpacing = 0.375f;
    std::shared_ptr<SentenceChoice::BlankQuestion> m_question;
    std::any m_record;

public:
    PLATFORM_FIELDS(SentenceBlankController, m_spriteRenderer, m_wordTexts, m_alignTexts, m_squareSpriteRenderer, m_choiceButtonSource, m_drawer,
                    m_alignTextLayoutSpacing)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace Platform {
class Node;
class TextBase;
}

namespace MyProject {

namespace PictureChoice {

struct Screen;

// What a finder reads of a question on screen: the buttons in choice order and the right one.
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    int correctIndex = -1;
};

// The least contrast ratio at which a label reads on its face.
inline constexpr float kReadableContrast = 4.5f;

// A label on a face of the given colour: white on a dark face, its own ink on a light one, black where the
// ink is too soft for the face; either of white and black always reads.
void SetLabelForFace(Platform::TextBase* label, const Platform::Color& face);

// The family's source on the template; a template without one fails.
const IPictureChoiceSource& SourceOf(const Platform::Ref<Platform::Component>& component);

}  // namespace PictureChoice

// A row of picture groups: tap the group of the item the title names. "{word}" in a title stands for the
// item's name, among its voices for the item's voice; the row's title "two" is for two choices, "many" for
// more. A level's row says whether a tap speaks the tapped picture right or wrong (else the item, when right)
// ("speak_tapped_always"), whether a picture with its own background hides its plate ("alpha_by_background"),
// and whether the name stands emphasised or as the item gives it ("emphasise_word"; a colour's name in its own
// colour). A template with a sentence text shows the right item's statement there, underlined when it has a
// bar, and a title that names nothing.
class PictureChoiceController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PictureChoice::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<PictureChoice::Screen> screen, int index);

    Platform::Ref<MultipleSpriteChoiceButton> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    // From the row.
    bool m_speakTappedAlways = false;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<SentenceUnderlineSpriteRenderer> m_underlineSpriteRenderer;
    std::shared_ptr<PictureChoice::Screen> m_screen;

public:
    PLATFORM_FIELDS(PictureChoiceController1, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing, m_sentenceText, m_underlineSpriteRenderer)
};

// One picture group and a column of sentences: tap the sentence of the group. The level's row says whether a
// right tap marks its sentence red ("mark_red"), a wrong one shakes its button ("shake_wrong_button"), and the
// buttons take the items' colours ("color_by_item") or random strong ones ("color_at_random").
class PictureChoiceController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PictureChoice::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<PictureChoice::Screen> screen, int index);

    Platform::Ref<MultipleSpriteChoiceButton> m_choiceButton;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    // From the row.
    bool m_markRed = true;
    bool m_shakeWrongButton = false;
    std::shared_ptr<PictureChoice::Screen> m_screen;

public:
    PLATFORM_FIELDS(PictureChoiceController2, m_choiceButton, m_choiceButtonSource, m_setupDataCreator)
};

// A row of picture groups, each with a caption: tap the one whose caption names its own pictures. The level's
// row says how the buttons are painted ("color_mode": "random" strong colours, the "item"'s own, or "none"),
// whether a right tap marks its caption red ("mark_red"), the feedback plays on every picture of the tapped
// group or on its first one ("tween_every_picture"), and a picture with its own background hides its plate
// ("alpha_by_background").
class PictureChoiceController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    PictureChoice::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<PictureChoice::Screen> screen, int index);

    Platform::Ref<MultipleSpriteChoiceButton> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_setupDataCreator;
    // From the row.
    bool m_markRed = false;
    bool m_tweenEveryPicture = true;
    std::shared_ptr<PictureChoice::Screen> m_screen;

public:
    PLATFORM_FIELDS(PictureChoiceController5, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject

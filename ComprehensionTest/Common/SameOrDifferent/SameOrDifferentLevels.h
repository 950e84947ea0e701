#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

// The level screens and the result cell of the same-or-different tests, registered once for every family:
// a level's template names the family's source on its drawer; its row gives the title and the switches
// ("reveal": shadows take their colours back after the answer; "on_layout", "with_sample").
namespace MyProject::SameOrDifferent {

// The reveal of shadows: the first colour marker under each target tweens to opaque white over 0.5 s, all
// together and in unscaled time. The task ends with the tween and is cancelled when the component goes first.
namespace AnswerEffectPlayer {
Platform::Task<> PlayAsync(const Platform::Component* component, std::vector<const Platform::Component*> targets);
// Started and not waited for; it stops with the component.
void Play(const Platform::Component* component, std::vector<const Platform::Component*> targets);
}  // namespace AnswerEffectPlayer

// Levels 1 and 4: the pictures in a row (1) or, with the row's "on_layout", on the drawn layout (4), and the
// template's two answer buttons, 0 same and 1 different.
class AnswerButtonsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SetupData1>& Question() const { return m_record; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_pictures; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    std::vector<Platform::Ref<ChoiceButtonComponent>> m_choiceButtons;
    Platform::Ref<SetupDataCreator> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    // From the row: pictures drawn as shadows by their template colour take their own colours back after the answer.
    bool m_reveal = false;
    std::optional<SetupData1> m_record;
    std::vector<Platform::SpriteRenderer*> m_pictures;

public:
    PLATFORM_FIELDS(AnswerButtonsController, m_spriteRendererSource, m_choiceButtons, m_setupDataCreator, m_layoutSpacing)
};

// Levels 2 and 3: a row of picture buttons, with a sample above them where the row says "with_sample" (2).
class PictureButtonsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SetupData1>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SetupDataCreator> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    bool m_reveal = false;
    std::optional<SetupData1> m_record;

public:
    PLATFORM_FIELDS(PictureButtonsController, m_sampleSpriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// Level 5: two group buttons of three pictures on their layouts.
class GroupButtonsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<SetupData5>& Question() const { return m_record; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<MultipleSpriteChoiceButton> m_choiceButtonSource;
    Platform::Ref<SetupDataCreator> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    bool m_reveal = false;
    std::optional<SetupData5> m_record;
    std::vector<MultipleSpriteChoiceButton*> m_groups;

public:
    PLATFORM_FIELDS(GroupButtonsController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// What a cell shows: the pictures in its image slots, the word answered (levels 1 and 4), where the
// cursor stands (level 3). Throws the cast error for a result of another record type.
struct CellShown {
    std::vector<Picture> pictures;
    std::string choiceText;
    int cursor = -1;
};
CellShown ShownOf(const ComprehensionTestResultPtr& data, int level);

// One cell for every level; the template sets the slots its level fills (cell 2: m_shadowImage the
// sample, m_spriteImage the chosen picture).
class ResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override;

private:
    int m_level = 1;
    std::vector<Platform::Ref<Platform::UI::Image>> m_spriteImages;
    Platform::Ref<Platform::UI::Image> m_shadowImage;
    Platform::Ref<Platform::UI::Image> m_spriteImage;
    Platform::Ref<Platform::Text> m_choiceText;
    Platform::Ref<Platform::UI::Image> m_choiceCursor;

public:
    PLATFORM_FIELDS(ResultCell, m_level, m_spriteImages, m_shadowImage, m_spriteImage, m_choiceText, m_choiceCursor)
};

}  // namespace MyProject::SameOrDifferent

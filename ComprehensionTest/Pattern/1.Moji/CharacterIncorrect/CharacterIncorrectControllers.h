#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

namespace CharacterIncorrect {

// A choice whose name may show one character mirrored. Set the text before Setup.
class ChoiceButton final : public Sorvel::CacheableBehaviour {
public:
    // A wrong choice turns the character at hideIndex of its name half about the vertical axis.
    void Setup(bool isCorrect, int hideIndex);
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

private:
    Platform::Ref<Platform::TextMesh> m_nameText;

public:
    PLATFORM_FIELDS(ChoiceButton, m_nameText)
};

using CharacterFillCore::kMirroredAngle;

// The level row's title for the script of the asked name (the cases "hiragana" and "katakana").
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene, bool isKatakana);

struct Question;

}  // namespace CharacterIncorrect

// The picture's name on two buttons, one with a kana mirrored: tap the rightly written one.
class CharacterIncorrectController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterIncorrect::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<CharacterIncorrect::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<CharacterIncorrect::SetupDataCreator2> m_setupDataCreator;

public:
    PLATFORM_FIELDS(CharacterIncorrectController2, m_spriteRenderer, m_choiceButtonSource, m_setupDataCreator)
};

// Two captioned pictures, one caption with a kana mirrored: tap the picture whose name is written right.
class CharacterIncorrectController3 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterIncorrect::Question> question, int index);

    Platform::Ref<CharacterIncorrect::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<CharacterIncorrect::SetupDataCreator3> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;

public:
    PLATFORM_FIELDS(CharacterIncorrectController3, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// The name under the picture with a ○ for one kana; two buttons show that kana, one mirrored.
class CharacterIncorrectController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterIncorrect::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::Node> m_circleText;
    Platform::Ref<CharacterIncorrect::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<CharacterIncorrect::SetupDataCreator2> m_setupDataCreator;

public:
    PLATFORM_FIELDS(CharacterIncorrectController4, m_spriteRenderer, m_characterTextSource, m_circleText, m_choiceButtonSource, m_setupDataCreator)
};

}  // namespace MyProject

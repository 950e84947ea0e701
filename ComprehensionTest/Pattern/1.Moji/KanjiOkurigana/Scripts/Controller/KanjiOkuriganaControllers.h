#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/SetupDataCreator/KanjiOkuriganaSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// One word: its picture and reading, and a column of its forms; tap the one whose kana ending is right.
// 1 underlines the reading and shakes a wrong button; 3 marks the right button red instead.
class KanjiOkuriganaController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator1> m_setupDataCreator;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<SentenceUnderlineSpriteRenderer> m_underlineSpriteRenderer;
    bool m_isSetColorAtRandom = true;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaController1, m_choiceButtonSource, m_setupDataCreator, m_spriteRenderer, m_hiraganaWordText, m_underlineSpriteRenderer,
                    m_isSetColorAtRandom, m_title)
};

class KanjiOkuriganaController3 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator1> m_setupDataCreator;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    bool m_isSetColorAtRandom = true;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaController3, m_choiceButtonSource, m_setupDataCreator, m_spriteRenderer, m_hiraganaWordText, m_isSetColorAtRandom, m_title)
};

// Several words: a grid of buttons, each a word's picture and written form; tap the one written right.
// 2 colours the buttons at random; 4 marks the right button red.
class KanjiOkuriganaController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator2> m_setupDataCreator;
    int m_column = 2;
    float m_layoutSpacing = 6.0f;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaController2, m_choiceButtonSource, m_setupDataCreator, m_column, m_layoutSpacing, m_title)
};

class KanjiOkuriganaController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator2> m_setupDataCreator;
    int m_column = 2;
    float m_layoutSpacing = 6.0f;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaController4, m_choiceButtonSource, m_setupDataCreator, m_column, m_layoutSpacing, m_title)
};

}  // namespace MyProject

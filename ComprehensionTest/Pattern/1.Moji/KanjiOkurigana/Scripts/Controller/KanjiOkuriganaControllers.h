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

// One word (levels 1 and 3): its picture and reading, and a column of its forms; tap the one whose kana
// ending is right. A wrong tap shakes its button, or with m_isMarkRed the right button is marked red
// instead; the reading is underlined where the template names an underline.
class KanjiOkuriganaOneWordController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator1> m_setupDataCreator;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<SentenceUnderlineSpriteRenderer> m_underlineSpriteRenderer;
    bool m_isSetColorAtRandom = true;
    bool m_isMarkRed = false;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaOneWordController, m_choiceButtonSource, m_setupDataCreator, m_spriteRenderer, m_hiraganaWordText, m_underlineSpriteRenderer,
                    m_isSetColorAtRandom, m_isMarkRed, m_title)
};

// Several words (levels 2 and 4): a grid of buttons, each a word's picture and written form; tap the one
// written right. The buttons take random colours (m_isSetColorAtRandom); m_isMarkRed marks the right one red.
class KanjiOkuriganaSeveralWordsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator2> m_setupDataCreator;
    int m_column = 2;
    float m_layoutSpacing = 6.0f;
    bool m_isSetColorAtRandom = true;
    bool m_isMarkRed = false;

    ChoiceQuestionFlow::Title m_title;

public:
    PLATFORM_FIELDS(KanjiOkuriganaSeveralWordsController, m_choiceButtonSource, m_setupDataCreator, m_column, m_layoutSpacing, m_isSetColorAtRandom, m_isMarkRed,
                    m_title)
};

}  // namespace MyProject

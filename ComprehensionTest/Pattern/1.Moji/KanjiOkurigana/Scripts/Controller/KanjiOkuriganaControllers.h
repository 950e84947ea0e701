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
// ending is right. A wrong tap shakes its button, or where the level row sets "mark_red" the right button
// is marked red instead; the reading is underlined where the template names an underline. The title is the row's.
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

public:
    PLATFORM_FIELDS(KanjiOkuriganaOneWordController, m_choiceButtonSource, m_setupDataCreator, m_spriteRenderer, m_hiraganaWordText, m_underlineSpriteRenderer,
                    m_isSetColorAtRandom)
};

// Several words (levels 2 and 4): a grid of buttons, each a word's picture and written form; tap the one
// written right. Where the level row sets "mark_red" the right one is marked red and the buttons stay plain;
// otherwise they take random colours. The title is the row's.
class KanjiOkuriganaSeveralWordsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator2> m_setupDataCreator;
    int m_column = 2;
    float m_layoutSpacing = 6.0f;

public:
    PLATFORM_FIELDS(KanjiOkuriganaSeveralWordsController, m_choiceButtonSource, m_setupDataCreator, m_column, m_layoutSpacing)
};

}  // namespace MyProject

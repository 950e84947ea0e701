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

// Every okurigana level: buttons of forms, one written with the right kana ending. The row's "words" says
// what the buttons ask: "one" (levels 1 and 3: the word's picture and reading, a column of its forms; the
// reading underlined where the template names an underline) or "several" (levels 2 and 4: a grid, each
// button a word's picture and form). A right tap says the word; a wrong one shakes its button (one word),
// or where the row sets "mark_red" the right one is marked red. The forms take random colours, but for
// several words marked red. The title is the row's.
class KanjiOkuriganaController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<KanjiOkurigana::SetupDataCreator1> m_oneWordCreator;        // "one"
    Platform::Ref<KanjiOkurigana::SetupDataCreator2> m_severalWordsCreator;   // "several"
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;                 // the one word's picture
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;                     // its reading
    Platform::Ref<SentenceUnderlineSpriteRenderer> m_underlineSpriteRenderer;
    bool m_isSetColorAtRandom = true;
    int m_column = 2;              // the grid of several words
    float m_layoutSpacing = 6.0f;

public:
    PLATFORM_FIELDS(KanjiOkuriganaController, m_choiceButtonSource, m_oneWordCreator, m_severalWordsCreator, m_spriteRenderer, m_hiraganaWordText,
                    m_underlineSpriteRenderer, m_isSetColorAtRandom, m_column, m_layoutSpacing)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupDataCreator/SentenceAdjectiveSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {

namespace SentenceAdjective {
struct Question;
// What a finder reads of a choice level's question on screen: the buttons in choice order, their texts and
// the right text (a tap is judged by its button's text).
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    std::vector<std::string> texts;
    std::string correct;
};
}  // namespace SentenceAdjective

// The sentence with a framed blank: tap what fills it. The level row's "blank" says what the blank hides,
// the adjective ("word", drawn by the word creator) or the adjective's last kana after its stem
// ("last_kana", drawn by the kana creator).
class SentenceAdjectiveBlankController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SentenceAdjective::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceAdjective::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::Ref<Platform::TextMesh>> m_wordTexts;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceAdjective::SetupDataCreator1> m_wordCreator;
    Platform::Ref<SentenceAdjective::SetupDataCreator5> m_kanaCreator;
    float m_alignTextLayoutSpacing = 0.375f;
    std::shared_ptr<SentenceAdjective::Question> m_question;

public:
    PLATFORM_FIELDS(SentenceAdjectiveBlankController, m_spriteRenderer, m_wordTexts, m_alignTexts, m_squareSpriteRenderer, m_choiceButtonSource, m_wordCreator,
                    m_kanaCreator, m_alignTextLayoutSpacing)
};

}  // namespace MyProject

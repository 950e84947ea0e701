#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupDataCreator/SentenceBasicSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

namespace SentenceBasic {
struct Question;
// What a finder reads of a question on screen: the buttons in choice order and the right one.
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    int correctIndex = -1;
};
}  // namespace SentenceBasic

// A sentence and pictures in a row: tap the picture that fits the sentence.
class SentenceBasicController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SentenceBasic::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceBasic::Question> question, int index);

    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<SentenceUnderlineSpriteRenderer> m_underlineSpriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<SentenceBasic::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    // The first pair is for two choices, the second for more.
    std::shared_ptr<SentenceBasic::Question> m_question;

public:
    PLATFORM_FIELDS(SentenceBasicController1, m_sentenceText, m_underlineSpriteRenderer, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject

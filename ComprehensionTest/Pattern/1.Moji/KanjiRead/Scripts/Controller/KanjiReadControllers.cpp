#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/Controller/KanjiReadControllers.h"
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiReadController1, KanjiReadController1);
PLATFORM_REGISTER_COMPONENT(KanjiReadController2, KanjiReadController2);

using KanjiRead::SetupData1;
using KanjiRead::SetupData2;

namespace {

using ChoiceQuestionFlow::Targets;

// What a screen keeps for its one question.
struct Question : ChoiceQuestionHost {
    std::optional<SetupData1> oneWord;
    std::optional<SetupData2> sharedKanji;
    int correctIndex = 0;
    std::vector<const Platform::Component*> buttons;
    Platform::Ref<Platform::SpriteRenderer> picture;  // the one word's picture

    ComprehensionTestResultPtr Result(bool isCorrect, int index) const {
        if (oneWord) return ChoiceIndexResultDataCreator::Create(status, isCorrect, *oneWord, index);
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, *sharedKanji, index);
    }
};

using QuestionPtr = std::shared_ptr<Question>;

QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData) {
    auto question = std::make_shared<Question>();
    question->TakeHost(setupData);
    return question;
}

// The tap block is held until the scene has the answer, also when a step fails.
Platform::Task<> AnswerAsync(Platform::Ref<Platform::Component> owner, QuestionPtr question, int index, const char* blockName) {
    auto block = TapBlocker::Block(blockName);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    if (question->oneWord) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        if (Platform::SpriteRenderer* picture = question->picture.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    } else {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
        // A preview host has no voices.
        if (IWorkVoicePlayer* player = question->workVoicePlayer) {
            const KanjiWordMaster* word = question->sharedKanji->m_choiceKanjiWordMasters.at(static_cast<size_t>(index));
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, word->VoiceFileName(), true);
        }
    }
    if (!owner) throw Platform::OperationCanceledException();
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(owner.Get(), isCorrect);
    co_await question->scene->Answer(isCorrect, question->Result(isCorrect, index), nullptr);
}

// Every button answers with its own index; the tap block keeps out any tap after the first.
void BindAnswers(Platform::Component* owner, const QuestionPtr& question, const char* blockName) {
    Platform::Ref<Platform::Component> self(owner);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, index, blockName] {
            if (self) AnswerAsync(self, question, index, blockName).Forget();
        });
    }
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiReadController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->oneWord = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const SetupData1& data = *question->oneWord;
    if (!data.m_kanjiWordMaster) throw Platform::InvalidOperationException("the question has no word row");
    question->correctIndex = data.m_correctIndex;
    question->picture = m_spriteRenderer;
    const std::string wordText = ColorTagExtensionMethods::MarkAsRedAt(data.m_kanjiWordMaster->KanjiWord(), data.m_hideIndex);
    const std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(data.m_choiceRubies.size()));
    question->buttons = Targets(buttons);
    Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*data.m_kanjiWordMaster, this);
    if (!alive) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (Platform::TextMesh* text = m_kanjiWordText.Get()) text->SetText(wordText);
    SetTextComponentExtensionMethods::SetText2(question->buttons, data.m_choiceRubies);
    BindAnswers(this, question, "KanjiReadController1.Answer");
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, data, question->correctIndex, data.m_choiceRubies);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiReadController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->sharedKanji = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const SetupData2& data = *question->sharedKanji;
    for (const KanjiWordMaster* word : data.m_choiceKanjiWordMasters)
        if (!word) throw Platform::InvalidOperationException("the question has no word row for a button");
    question->correctIndex = data.m_correctIndex;
    const bool isTwo = data.m_choiceKanjiWordMasters.size() == 2;
    const std::vector<KanjiRubyChoiceButton*> buttons =
        CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(data.m_choiceKanjiWordMasters.size()), m_layoutSpacing);
    question->buttons = Targets(buttons);
    Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(data.m_choiceKanjiWordMasters), this);
    if (!alive) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(data.m_choiceKanjiRubyDatasArray.at(i));
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, "KanjiReadController2.Answer");
    // A picture with a background of its own shows without the button's plate.
    for (size_t i = 0; i < buttons.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(buttons[i], data.m_choiceKanjiWordMasters[i]->HasBackground() ? 0.0f : 1.0f);
    ChoiceQuestionFlow::RowTitle(setupData, isTwo ? "two" : "many").ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, data, question->correctIndex, data.m_choiceKanjiWordMasters);
}

}  // namespace MyProject

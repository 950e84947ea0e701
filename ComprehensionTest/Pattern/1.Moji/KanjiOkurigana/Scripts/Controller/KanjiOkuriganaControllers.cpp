#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/Controller/KanjiOkuriganaControllers.h"
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaOneWordController, KanjiOkuriganaOneWordController);
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaSeveralWordsController, KanjiOkuriganaSeveralWordsController);

using KanjiOkurigana::SetupData1;
using KanjiOkurigana::SetupData2;

namespace {

// What a screen keeps for its one question.
struct Question : ChoiceQuestionHost {
    std::optional<SetupData1> oneWord;
    std::optional<SetupData2> severalWords;
    int correctIndex = 0;
    std::vector<ChoiceButtonComponent*> buttons;

    ComprehensionTestResultPtr Result(bool isCorrect, int index) const {
        if (oneWord) return ChoiceIndexResultDataCreator::Create(status, isCorrect, *oneWord, index);
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, *severalWords, index);
    }
    // The word a button's voice says.
    const KanjiWordMaster* WordAt(int index) const {
        return oneWord ? oneWord->m_kanjiWordMaster : severalWords->m_kanjiWordMasters.at(static_cast<size_t>(index));
    }
};

using QuestionPtr = std::shared_ptr<Question>;

QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData) {
    auto question = std::make_shared<Question>();
    question->TakeHost(setupData);
    return question;
}

std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// How a level answers a tap, besides the sound, the mark and the voice: the feedback on the word's picture
// (one-word levels), or on everything under the tapped button (several words); the right button marked red,
// or else a wrong one shaken (one word only).
struct Feedback {
    Platform::Ref<Platform::SpriteRenderer> picture;
    bool isMarkRed = false;
    const char* blockName = "";
};

Platform::Task<> JumpIfAsync(QuestionPtr question, bool isCorrect, const Platform::Component* button, int index) {
    // A preview host has no voices.
    if (!isCorrect || !question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, question->workVoicePlayer, question->WordAt(index)->VoiceFileName(),
                                                                        std::nullopt, true);
}

Platform::Task<> AnswerAsync(Platform::Ref<Platform::Component> owner, QuestionPtr question, Feedback feedback, int index) {
    auto block = TapBlocker::Block(feedback.blockName);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    Platform::SpriteRenderer* picture = feedback.picture.Get();
    if (picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (feedback.isMarkRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, Targets(question->buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    if (picture && !feedback.isMarkRed) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    if (!picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    co_await JumpIfAsync(question, isCorrect, button, index);
    if (!owner) throw Platform::OperationCanceledException();
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(owner.Get(), isCorrect);
    co_await question->scene->Answer(isCorrect, question->Result(isCorrect, index), nullptr);
}

// Every button answers with its own index; the tap block keeps out any tap after the first.
void BindAnswers(Platform::Component* owner, const QuestionPtr& question, const Feedback& feedback) {
    Platform::Ref<Platform::Component> self(owner);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, feedback, index] {
            if (self) AnswerAsync(self, question, feedback, index).Forget();
        });
    }
}

ComprehensionTestWorkPatternSetupReturnData Forced(const QuestionPtr& question) {
    if (question->oneWord)
        return ChoiceIndexResultDataCreator::Create(question->status, *question->oneWord, question->correctIndex, question->oneWord->m_choiceKanjiWords);
    return ChoiceIndexResultDataCreator::Create(question->status, *question->severalWords, question->correctIndex, question->severalWords->m_choiceKanjiWords);
}

// The one-word screen: the column of forms, the picture and the reading (underlined when given).
struct OneWordScreen {
    KanjiOkurigana::SetupDataCreator1* creator;
    ChoiceButtonComponent* buttonSource;
    Platform::SpriteRenderer* picture;
    Platform::TextMesh* reading;
    SentenceUnderlineSpriteRenderer* underline;
    bool isSetColorAtRandom;
    Feedback feedback;
    ChoiceQuestionFlow::Title title;
};

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOneWordAsync(Platform::Component* owner, ComprehensionTestWorkPatternSetupData setupData,
                                                                              OneWordScreen screen) {
    QuestionPtr question = NewQuestion(setupData);
    question->oneWord = CreatorOf(screen.creator).Create(setupData);
    question->correctIndex = question->oneWord->m_correctIndex;
    const SetupData1& data = *question->oneWord;
    if (!data.m_kanjiWordMaster) throw Platform::InvalidOperationException("the question has no word row");
    Platform::Ref<Platform::Component> alive(owner);
    question->buttons = CloneExtensionMethods::CloneVerticalFromBottom(screen.buttonSource, static_cast<int>(data.m_choiceKanjiWords.size()));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*data.m_kanjiWordMaster, owner);
    if (!alive) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(screen.picture, sprite);
    if (screen.reading) screen.reading->SetText(data.m_kanjiWordMaster->HiraganaWord());
    if (screen.underline) screen.underline->Setup(screen.reading);
    const auto targets = Targets(question->buttons);
    SetTextComponentExtensionMethods::SetText2(targets, data.m_choiceKanjiWords);
    BindAnswers(owner, question, screen.feedback);
    NumberButtonExtensionMethods::SetColorAtRandomIf(targets, screen.isSetColorAtRandom);
    screen.title.ShowSpokenBy(*question->scene, {}, {});
    co_return Forced(question);
}

// The several-word screen: a centred grid, button i with word i's picture and form.
struct SeveralWordsScreen {
    KanjiOkurigana::SetupDataCreator2* creator;
    ChoiceButtonComponent* buttonSource;
    int column;
    float layoutSpacing;
    bool isSetColorAtRandom;
    Feedback feedback;
    ChoiceQuestionFlow::Title title;
};

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupSeveralWordsAsync(Platform::Component* owner, ComprehensionTestWorkPatternSetupData setupData,
                                                                                   SeveralWordsScreen screen) {
    QuestionPtr question = NewQuestion(setupData);
    question->severalWords = CreatorOf(screen.creator).Create(setupData);
    question->correctIndex = question->severalWords->m_correctIndex;
    const SetupData2& data = *question->severalWords;
    for (const KanjiWordMaster* word : data.m_kanjiWordMasters)
        if (!word) throw Platform::InvalidOperationException("the question has no word row for a button");
    Platform::Ref<Platform::Component> alive(owner);
    question->buttons = CloneExtensionMethods::Clone(screen.buttonSource, static_cast<int>(data.m_choiceKanjiWords.size()), screen.column, screen.layoutSpacing);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(data.m_kanjiWordMasters), owner);
    if (!alive) throw Platform::OperationCanceledException();
    const auto targets = Targets(question->buttons);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    SetTextComponentExtensionMethods::SetText2(targets, data.m_choiceKanjiWords);
    BindAnswers(owner, question, screen.feedback);
    NumberButtonExtensionMethods::SetColorAtRandomIf(targets, screen.isSetColorAtRandom);
    // A word's picture shows without the button's plate when it has a background of its own.
    for (size_t i = 0; i < question->buttons.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons[i], data.m_kanjiWordMasters[i]->HasBackground() ? 0.0f : 1.0f);
    screen.title.ShowSpokenBy(*question->scene, {}, {});
    co_return Forced(question);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaOneWordController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const bool markRed = setupData.Row().Bool("mark_red");
    ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    return SetupOneWordAsync(this, std::move(setupData),
                             {m_setupDataCreator.Get(), m_choiceButtonSource.Get(), m_spriteRenderer.Get(), m_hiraganaWordText.Get(), m_underlineSpriteRenderer.Get(),
                              m_isSetColorAtRandom, {m_spriteRenderer, markRed, "KanjiOkuriganaOneWordController.Answer"}, std::move(title)});
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaSeveralWordsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The level that marks the right form red keeps the forms plain; the other colours them at random.
    const bool markRed = setupData.Row().Bool("mark_red");
    ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    return SetupSeveralWordsAsync(this, std::move(setupData),
                                  {m_setupDataCreator.Get(), m_choiceButtonSource.Get(), m_column, m_layoutSpacing, !markRed,
                                   {{}, markRed, "KanjiOkuriganaSeveralWordsController.Answer"}, std::move(title)});
}

}  // namespace MyProject

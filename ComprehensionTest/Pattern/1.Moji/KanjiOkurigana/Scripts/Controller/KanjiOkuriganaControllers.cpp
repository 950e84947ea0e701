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

PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaController1, KanjiOkuriganaController1);
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaController2, KanjiOkuriganaController2);
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaController3, KanjiOkuriganaController3);
PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaController4, KanjiOkuriganaController4);

using KanjiOkurigana::SetupData1;
using KanjiOkurigana::SetupData2;

struct KanjiOkurigana::Question {
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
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

namespace {

using KanjiOkurigana::Question;
using QuestionPtr = std::shared_ptr<Question>;

QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData) {
    auto question = std::make_shared<Question>();
    question->scene = setupData.WorkScene();
    if (!question->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    return question;
}

template <class Creator>
Creator& CreatorOf(const Platform::Ref<Creator>& creator) {
    if (!creator) throw Platform::NullReferenceException("the level's template has no setup data creator");
    return *creator.Get();
}

std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// Every button answers with its own index; the tap block keeps out any tap after the first.
template <class Controller>
void BindAnswers(Controller* controller, const QuestionPtr& question) {
    Platform::Ref<Controller> self(controller);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, index] {
            if (self) self.Get()->AnswerAsyncFor(question, index);
        });
    }
}

// The one-word screen: the column of forms, the picture and the reading.
Platform::Task<> BuildOneWordAsync(const Platform::Component* owner, QuestionPtr question, ChoiceButtonComponent* buttonSource,
                                   Platform::SpriteRenderer* picture, Platform::TextMesh* reading) {
    const SetupData1& data = *question->oneWord;
    if (!data.m_kanjiWordMaster) throw Platform::InvalidOperationException("the question has no word row");
    Platform::Ref<const Platform::Component> alive(owner);
    question->buttons = CloneExtensionMethods::CloneVerticalFromBottom(buttonSource, static_cast<int>(data.m_choiceKanjiWords.size()));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*data.m_kanjiWordMaster, owner);
    if (!alive) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(picture, sprite);
    if (reading) reading->SetText(data.m_kanjiWordMaster->HiraganaWord());
}

// The several-word screen: a centred grid, button i with word i's picture and form.
Platform::Task<> BuildSeveralWordsAsync(const Platform::Component* owner, QuestionPtr question, ChoiceButtonComponent* buttonSource, int column,
                                        float layoutSpacing) {
    const SetupData2& data = *question->severalWords;
    for (const KanjiWordMaster* word : data.m_kanjiWordMasters)
        if (!word) throw Platform::InvalidOperationException("the question has no word row for a button");
    Platform::Ref<const Platform::Component> alive(owner);
    question->buttons = CloneExtensionMethods::Clone(buttonSource, static_cast<int>(data.m_choiceKanjiWords.size()), column, layoutSpacing);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(data.m_kanjiWordMasters), owner);
    if (!alive) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(Targets(question->buttons), sprites);
    SetTextComponentExtensionMethods::SetText2(Targets(question->buttons), data.m_choiceKanjiWords);
}

// A word's picture shows without the button's plate when it has a background of its own.
void ShowPlates(const QuestionPtr& question) {
    const SetupData2& data = *question->severalWords;
    for (size_t i = 0; i < question->buttons.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons[i], data.m_kanjiWordMasters[i]->HasBackground() ? 0.0f : 1.0f);
}

struct Tapped {
    bool isCorrect;
    const Platform::Component* button;
};
Tapped Judge(const QuestionPtr& question, int index) {
    return {index == question->correctIndex, question->buttons.at(static_cast<size_t>(index))};
}

void PlaySe(const QuestionPtr& question, bool isCorrect) {
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
}

// When right: the tapped button's characters jump while its word speaks.
Platform::Task<> JumpIfAsync(QuestionPtr question, Tapped tapped, int index) {
    // A preview host has no voices.
    if (!tapped.isCorrect || !question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(tapped.button, true, question->workVoicePlayer, question->WordAt(index)->VoiceFileName(),
                                                                        std::nullopt, true);
}

Platform::Task<> ReportAsync(const Platform::Component* owner, QuestionPtr question, bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(owner, isCorrect);
    co_await question->scene->Answer(isCorrect, question->Result(isCorrect, index), nullptr);
}

ComprehensionTestWorkPatternSetupReturnData Forced(const QuestionPtr& question) {
    if (question->oneWord)
        return ChoiceIndexResultDataCreator::Create(question->status, *question->oneWord, question->correctIndex, question->oneWord->m_choiceKanjiWords);
    return ChoiceIndexResultDataCreator::Create(question->status, *question->severalWords, question->correctIndex, question->severalWords->m_choiceKanjiWords);
}

}  // namespace

// --- one word -----------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->oneWord = CreatorOf(m_setupDataCreator).Create(setupData);
    question->correctIndex = question->oneWord->m_correctIndex;
    co_await BuildOneWordAsync(this, question, m_choiceButtonSource.Get(), m_spriteRenderer.Get(), m_hiraganaWordText.Get());
    if (auto* underline = m_underlineSpriteRenderer.Get()) underline->Setup(m_hiraganaWordText.Get());
    const auto targets = Targets(question->buttons);
    SetTextComponentExtensionMethods::SetText2(targets, question->oneWord->m_choiceKanjiWords);
    BindAnswers(this, question);
    NumberButtonExtensionMethods::SetColorAtRandomIf(targets, m_isSetColorAtRandom);
    question->scene->SetTitleText(TITLE, {TITLE_VOICE});
    co_return Forced(question);
}

void KanjiOkuriganaController1::AnswerAsyncFor(const QuestionPtr& question, int index) { AnswerAsync(question, index).Forget(); }

Platform::Task<> KanjiOkuriganaController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("KanjiOkuriganaController1.Answer");
    const Tapped tapped = Judge(question, index);
    PlaySe(question, tapped.isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), tapped.isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(tapped.button, tapped.isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(tapped.button, !tapped.isCorrect);
    co_await JumpIfAsync(question, tapped, index);
    co_await ReportAsync(this, question, tapped.isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaController3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->oneWord = CreatorOf(m_setupDataCreator).Create(setupData);
    question->correctIndex = question->oneWord->m_correctIndex;
    co_await BuildOneWordAsync(this, question, m_choiceButtonSource.Get(), m_spriteRenderer.Get(), m_hiraganaWordText.Get());
    const auto targets = Targets(question->buttons);
    SetTextComponentExtensionMethods::SetText2(targets, question->oneWord->m_choiceKanjiWords);
    BindAnswers(this, question);
    NumberButtonExtensionMethods::SetColorAtRandomIf(targets, m_isSetColorAtRandom);
    question->scene->SetTitleText(KanjiOkuriganaController1::TITLE, {KanjiOkuriganaController1::TITLE_VOICE});
    co_return Forced(question);
}

void KanjiOkuriganaController3::AnswerAsyncFor(const QuestionPtr& question, int index) { AnswerAsync(question, index).Forget(); }

Platform::Task<> KanjiOkuriganaController3::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("KanjiOkuriganaController3.Answer");
    const Tapped tapped = Judge(question, index);
    PlaySe(question, tapped.isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), tapped.isCorrect);
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(tapped.button, tapped.isCorrect, Targets(question->buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(tapped.button, tapped.isCorrect);
    co_await JumpIfAsync(question, tapped, index);
    co_await ReportAsync(this, question, tapped.isCorrect, index);
}

// --- several words ------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->severalWords = CreatorOf(m_setupDataCreator).Create(setupData);
    question->correctIndex = question->severalWords->m_correctIndex;
    co_await BuildSeveralWordsAsync(this, question, m_choiceButtonSource.Get(), m_column, m_layoutSpacing);
    BindAnswers(this, question);
    NumberButtonExtensionMethods::SetColorAtRandom(Targets(question->buttons));
    ShowPlates(question);
    question->scene->SetTitleText(TITLE, {TITLE_VOICE});
    co_return Forced(question);
}

void KanjiOkuriganaController2::AnswerAsyncFor(const QuestionPtr& question, int index) { AnswerAsync(question, index).Forget(); }

Platform::Task<> KanjiOkuriganaController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("KanjiOkuriganaController2.Answer");
    const Tapped tapped = Judge(question, index);
    PlaySe(question, tapped.isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(tapped.button, tapped.isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(tapped.button, tapped.isCorrect);
    co_await JumpIfAsync(question, tapped, index);
    co_await ReportAsync(this, question, tapped.isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    QuestionPtr question = NewQuestion(setupData);
    question->severalWords = CreatorOf(m_setupDataCreator).Create(setupData);
    question->correctIndex = question->severalWords->m_correctIndex;
    co_await BuildSeveralWordsAsync(this, question, m_choiceButtonSource.Get(), m_column, m_layoutSpacing);
    BindAnswers(this, question);
    ShowPlates(question);
    question->scene->SetTitleText(KanjiOkuriganaController2::TITLE, {KanjiOkuriganaController2::TITLE_VOICE});
    co_return Forced(question);
}

void KanjiOkuriganaController4::AnswerAsyncFor(const QuestionPtr& question, int index) { AnswerAsync(question, index).Forget(); }

Platform::Task<> KanjiOkuriganaController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("KanjiOkuriganaController4.Answer");
    const Tapped tapped = Judge(question, index);
    PlaySe(question, tapped.isCorrect);
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(tapped.button, tapped.isCorrect, Targets(question->buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(tapped.button, tapped.isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(tapped.button, tapped.isCorrect);
    co_await JumpIfAsync(question, tapped, index);
    co_await ReportAsync(this, question, tapped.isCorrect, index);
}

}  // namespace MyProject

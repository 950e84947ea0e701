/*
 * Sets up one okurigana question and answers its taps. SetupAsync turns the drawn record into a
 * shared Question, clones a button for each form, waits for the pictures, then binds the taps and
 * returns the question's forced-answer data. A tap runs AnswerAsync, which plays the feedback,
 * waits, and hands the scene a result. Both kinds of level share this path because forms, words
 * and buttons run parallel: one index picks the text, the word and the button.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/Controller/KanjiOkuriganaControllers.h"
#include <functional>
#include <memory>
#include <string>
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

PLATFORM_REGISTER_COMPONENT(KanjiOkuriganaController, KanjiOkuriganaController);

using KanjiOkurigana::SetupData1;
using KanjiOkurigana::SetupData2;

namespace {

// What a screen keeps for its one question.
struct Question : ChoiceQuestionHost {
    // SetupAsync fills exactly one of these two records. Result and Forced test only oneWord and
    // otherwise dereference severalWords, so one must be set before either is called.
    std::optional<SetupData1> oneWord;
    std::optional<SetupData2> severalWords;
    int correctIndex = 0;
    std::vector<std::string> forms;               // the buttons' texts, in button order
    std::vector<const KanjiWordMaster*> words;    // the word each button says (one word: the same on every button)
    std::vector<ChoiceButtonComponent*> buttons;

    // Takes the tapped index, right or wrong, while Forced takes the right index and all the
    // forms.
    ComprehensionTestResultPtr Result(bool isCorrect, int index) const {
        if (oneWord) return ChoiceIndexResultDataCreator::Create(status, isCorrect, *oneWord, index);
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, *severalWords, index);
    }
    ComprehensionTestWorkPatternSetupReturnData Forced() const {
        if (oneWord) return ChoiceIndexResultDataCreator::Create(status, *oneWord, correctIndex, forms);
        return ChoiceIndexResultDataCreator::Create(status, *severalWords, correctIndex, forms);
    }
};

using QuestionPtr = std::shared_ptr<Question>;

// A vector of derived pointers does not convert to a vector of base pointers, so each is copied
// across. Order is kept, so target i still belongs to form i.
std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// How a level answers a tap, besides the sound, the mark and the voice: the feedback on the word's picture
// (one-word levels), or on everything under the tapped button (several words); the right button marked red,
// or else a wrong one shaken (one word only).
struct Feedback {
    // Empty on several-word levels; AnswerAsync tells the two kinds of level apart by this alone.
    Platform::Ref<Platform::SpriteRenderer> picture;
    bool isMarkRed = false;
};

Platform::Task<> JumpIfAsync(QuestionPtr question, bool isCorrect, const Platform::Component* button, int index) {
    // A preview host has no voices.
    if (!isCorrect || !question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, question->workVoicePlayer,
                                                                        question->words.at(static_cast<size_t>(index))->VoiceFileName(), std::nullopt, true);
}

// Owner, question and feedback are taken by value because the tap handler does not wait for this
// task: the copies must outlive the handler's call.
Platform::Task<> AnswerAsync(Platform::Ref<Platform::Component> owner, QuestionPtr question, Feedback feedback, int index) {
    // Held as a local, so it lasts through every wait below and is released however the coroutine
    // ends, by return or by exception.
    auto block = TapBlocker::Block("KanjiOkuriganaController.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    // This raw pointer is used only before the first wait, so it needs no second check after one.
    Platform::SpriteRenderer* picture = feedback.picture.Get();
    if (picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (feedback.isMarkRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, Targets(question->buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // For a wrong tap on a one-word level, the picture shows the wrong-answer feedback and the
    // button shakes too; with mark_red set, the button is left to the red marking above.
    if (picture && !feedback.isMarkRed) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    if (!picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // On a wrong tap, or without a voice player, this finishes at once and only the delay below
    // remains.
    co_await JumpIfAsync(question, isCorrect, button, index);
    // The screen may have gone while the voice played. Stopping here keeps owner.Get() from being
    // used empty and sends the scene no answer.
    if (!owner) throw Platform::OperationCanceledException();
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(owner.Get(), isCorrect);
    co_await question->scene->Answer(isCorrect, question->Result(isCorrect, index), nullptr);
}

// Every button answers with its own index; the tap block keeps out any tap after the first.
void BindAnswers(Platform::Component* owner, const QuestionPtr& question, const Feedback& feedback) {
    // The handlers hold a reference they can test instead of a bare pointer, so a tap after the
    // owner has gone does nothing. Their shared copies of the question keep it alive once
    // SetupAsync has returned.
    Platform::Ref<Platform::Component> self(owner);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, feedback, index] {
            if (self) AnswerAsync(self, question, feedback, index).Forget();
        });
    }
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiOkuriganaController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const WorkRow& row = setupData.Row();
    // Whatever does not match "one" takes the several-words path.
    const bool oneWord = row.Is("words", "one");
    const bool markRed = row.Bool("mark_red");
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    auto question = std::make_shared<Question>();
    question->TakeHost(setupData);
    if (oneWord) {
        // emplace returns a reference to the record stored inside the question, so data stays
        // valid as long as the question does.
        const SetupData1& data = question->oneWord.emplace(CreatorOf(m_oneWordCreator.Get()).Create(setupData));
        if (!data.m_kanjiWordMaster) throw Platform::InvalidOperationException("the question has no word row");
        question->correctIndex = data.m_correctIndex;
        question->forms = data.m_choiceKanjiWords;
        // The same word is repeated for each form: three forms give three equal pointers, so
        // looking up a word by button index works as it does with several words.
        question->words.assign(data.m_choiceKanjiWords.size(), data.m_kanjiWordMaster);
        // The picture is required here, since without one AnswerAsync would treat the level as a
        // several-word one.
        if (!m_spriteRenderer) throw Platform::NullReferenceException("KanjiOkuriganaController has no picture for its one word");
    } else {
        const SetupData2& data = question->severalWords.emplace(CreatorOf(m_severalWordsCreator.Get()).Create(setupData));
        // Every entry is checked now because the background test below and the voice on a right
        // tap dereference the words unchecked.
        for (const KanjiWordMaster* word : data.m_kanjiWordMasters)
            if (!word) throw Platform::InvalidOperationException("the question has no word row for a button");
        question->correctIndex = data.m_correctIndex;
        question->forms = data.m_choiceKanjiWords;
        // Needs one word per form, as the loop over the buttons below reads words by button index.
        question->words = data.m_kanjiWordMasters;
    }
    const int count = static_cast<int>(question->forms.size());
    // Taken before the first wait, so that after it the code can tell whether this controller
    // still exists before touching its members.
    Platform::Ref<Platform::Component> alive(this);
    // One word: its forms stacked from the bottom beside its picture; several: a centred grid, each button its word's picture.
    question->buttons = oneWord ? CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), count)
                                : CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_column, m_layoutSpacing);
    const auto targets = Targets(question->buttons);
    if (oneWord) {
        const KanjiWordMaster& word = *question->words.front();
        std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, this);
        if (!alive) throw Platform::OperationCanceledException();
        SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
        // Reading and underline are optional, unlike the picture. The text is set before the
        // underline is set up from it.
        if (Platform::TextMesh* reading = m_hiraganaWordText.Get()) reading->SetText(word.HiraganaWord());
        if (SentenceUnderlineSpriteRenderer* underline = m_underlineSpriteRenderer.Get()) underline->Setup(m_hiraganaWordText.Get());
    } else {
        std::vector<std::shared_ptr<Platform::Sprite>> sprites =
            co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question->words), this);
        if (!alive) throw Platform::OperationCanceledException();
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    }
    SetTextComponentExtensionMethods::SetText2(targets, question->forms);
    // Taps are bound only after the pictures have loaded, so none can start an answer on a
    // half-built screen. The picture is withheld for several words even if the template has one,
    // which sends the feedback to the tapped button.
    BindAnswers(this, question, {oneWord ? m_spriteRenderer : Platform::Ref<Platform::SpriteRenderer>(), markRed});
    // The several-word level that marks the right form red keeps the forms plain.
    NumberButtonExtensionMethods::SetColorAtRandomIf(targets, m_isSetColorAtRandom && (oneWord || !markRed));
    // A word's picture shows without the button's plate when it has a background of its own.
    if (!oneWord)
        for (size_t i = 0; i < question->buttons.size(); ++i)
            SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons[i], question->words[i]->HasBackground() ? 0.0f : 1.0f);
    title.ShowSpokenBy(*question->scene, {}, {});
    co_return question->Forced();
}

}  // namespace MyProject

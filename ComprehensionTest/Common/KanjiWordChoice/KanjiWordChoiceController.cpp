/*
 * Runs one question of kanji words on buttons, from set-up to the answer given to the scene.
 * SetupAsync takes the question from the creator component, checks it, clones the buttons, loads
 * the pictures and binds the taps. A question has either one picture for its single word or a
 * picture on each button. The question and its host travel in a shared Asked held by the click
 * handlers, so AnswerAsync works on the very question that was tapped. It plays the feedback,
 * waits for the voice and a delay, and reports last.
 */
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiWordChoiceController, KanjiWordChoiceController);

namespace KanjiWordChoice {

// The question on screen and the host it answers to.
struct Asked : ChoiceQuestionHost {
    std::shared_ptr<const Question> question;
    // Set by the first tap and never cleared; a new set-up makes a new Asked.
    bool isAnswered = false;
};

namespace {

// Later code indexes the words and spellings by button and calls both result makers without
// testing them, so all of that is settled here. With 3 words there must be 3 spellings and a right
// index from 0 to 2.
void CheckQuestion(const Question& question) {
    if (question.words.empty()) throw Platform::ArgumentException("record: no choices");
    for (const KanjiWordMaster* word : question.words)
        if (!word) throw Platform::ArgumentNullException("record: a choice without its word");
    if (question.spellings.size() != question.words.size()) throw Platform::ArgumentException("one spelling per word");
    if (question.m_correctIndex < 0 || question.m_correctIndex >= static_cast<int>(question.words.size()))
        throw Platform::ArgumentOutOfRangeException("record.m_correctIndex");
    if (!question.makeResult || !question.makeForced) throw Platform::ArgumentNullException("record: no results");
}

}  // namespace
}  // namespace KanjiWordChoice

using KanjiWordChoice::Asked;

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiWordChoiceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The creator is held as a component of another type, so the cast finds out whether it can
    // supply kanji questions; a missing creator and an unsuitable one end in the same exception.
    const auto* source = dynamic_cast<const KanjiWordChoice::ISource*>(m_setupDataCreator.Get());
    if (!source) throw Platform::NullReferenceException("KanjiWordChoiceController has no drawer of kanji word buttons");
    auto asked = std::make_shared<Asked>();
    asked->TakeHost(setupData);
    auto question = std::make_shared<const KanjiWordChoice::Question>(source->CreateKanjiWordChoice(setupData));
    KanjiWordChoice::CheckQuestion(*question);
    // Worked out before any button is cloned, but shown only at the end, when the pictures are in
    // place.
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, question->titleCase);
    asked->question = question;
    m_question = question;
    m_correctIndex = question->m_correctIndex;
    const bool oneWord = question->isOneWord;
    const int count = static_cast<int>(question->words.size());
    // The separate picture is required only for a single word; with several words the pictures go
    // on the buttons and this renderer may be absent.
    if (oneWord && !m_spriteRenderer) throw Platform::NullReferenceException("KanjiWordChoiceController has no picture for its word");
    if (Platform::TextMesh* sample = m_sampleCharacterText.Get()) sample->SetText(question->sample);
    // Taken before the first wait. It guards the code after the load and is also copied into the
    // click handlers.
    Platform::Ref<KanjiWordChoiceController> self(this);
    // Spellings of a single word are stacked vertically, while several words are spread out by the
    // layout spacing.
    m_buttons = oneWord ? CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), count)
                        : CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
    // The colour and sprite helpers take a list of plain components, so the button pointers are
    // copied into one, in the same order.
    std::vector<const Platform::Component*> targets(m_buttons.begin(), m_buttons.end());
    if (oneWord) {
        // With a single word only the first entry's picture is loaded, however many spellings
        // there are.
        std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*question->words.front(), this);
        if (!self) throw Platform::OperationCanceledException();
        SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    } else {
        std::vector<std::shared_ptr<Platform::Sprite>> sprites =
            co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question->words), this);
        // The buttons belong to the controller, so a load that ends after its destruction must
        // stop here.
        if (!self) throw Platform::OperationCanceledException();
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    }
    for (int i = 0; i < count; ++i) {
        KanjiRubyChoiceButton* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(question->spellings[static_cast<size_t>(i)]);
        // Each handler shares ownership of the question and keeps its own index. It does nothing
        // once the controller is gone, and the answer runs on detached because a click has no one
        // to await it.
        ButtonEventExtensionMethods::SetOnClick2(button, [self, asked, i] {
            if (self) self->AnswerAsync(asked, i).Forget();
        });
    }
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    // A picture with a background of its own needs no plate behind it; after the colours, which paint the plate whole.
    if (!oneWord)
        for (int i = 0; i < count; ++i)
            SetAlphaComponentExtensionMethods::SetAlpha2(m_buttons[static_cast<size_t>(i)], question->words[static_cast<size_t>(i)]->HasBackground() ? 0.0f : 1.0f);
    title.ShowSpokenBy(*asked->scene, {}, {});
    // The forced results are made from the same host status that a real answer uses.
    co_return question->makeForced(asked->status);
}

Platform::Task<> KanjiWordChoiceController::AnswerAsync(std::shared_ptr<Asked> asked, int index) {
    // One answer per question: a tap that slips in beside the block changes nothing.
    if (asked->isAnswered) co_return;
    // Set before the first wait, so a second tap arriving during the voice or the delay already
    // finds it.
    asked->isAnswered = true;
    auto block = TapBlocker::Block("KanjiWordChoiceController.Answer");
    // The reference stays valid across the waits because this coroutine holds its own share of
    // `asked`.
    const KanjiWordChoice::Question& question = *asked->question;
    const bool isCorrect = index == question.m_correctIndex;
    if (IWorkVoicePlayer* player = asked->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    KanjiRubyChoiceButton* button = m_buttons.at(static_cast<size_t>(index));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The one word's picture answers too.
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    const KanjiWordMaster* word = question.words[static_cast<size_t>(index)];
    // Only a right answer rewrites its button, from the spelling asked about to the word's full
    // reading data; a wrong one keeps what it showed.
    if (isCorrect && question.isWholeWhenRight) button->Setup(word->KanjiRubyDatas());
    // A preview host has no voices.
    if (IWorkVoicePlayer* player = asked->workVoicePlayer) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, word->VoiceFileName(), true);
    // The delay follows the voice, and the scene hears of the answer only after both, so the
    // feedback is seen and heard before the question moves on.
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    co_await asked->scene->Answer(isCorrect, question.makeResult(asked->status, isCorrect, index), nullptr);
}

}  // namespace MyProject

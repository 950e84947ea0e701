/*
 * Set-up and answering for three tap-to-choose screens that differ in what is asked and what
 * stands on the buttons. SetupAsync draws the question from the family's source, wraps it in a
 * shared flow record, clones one button per choice, waits for the sprites, fills the buttons and
 * binds them, then shows the title and returns the forced result. A tap later reaches AnswerAsync
 * with the choice's index, which picks the voice and hands two callbacks, one for the marks and
 * one for the sound, to ChoiceQuestionFlow::ChoiceAnswerAsync. Choices, sprites, captions and
 * buttons are matched by position alone, so their order must stay the same throughout.
 */
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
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

PLATFORM_REGISTER_COMPONENT(WordForPictureController, WordForPictureController);
PLATFORM_REGISTER_COMPONENT(PictureForWordController, PictureForWordController);
PLATFORM_REGISTER_COMPONENT(CaptionedPictureController, CaptionedPictureController);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::Required;
using ChoiceQuestionFlow::Targets;
using WordChoice::Item;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Finds the family's question source by a dynamic_cast on the referenced component. An unset
// reference and a component that does not implement WordChoice::ISource end in the same exception,
// whose text starts with `level` so that the broken template can be told from the message.
WordChoice::Question Draw(const Platform::Ref<Platform::Component>& creator, const ComprehensionTestWorkPatternSetupData& setupData, const char* level) {
    const auto* source = dynamic_cast<const WordChoice::ISource*>(creator.Get());
    if (!source) throw Platform::NullReferenceException(std::string(level) + " has no word choice source");
    return source->CreateWordChoice(setupData);
}

// The row's title, of the family's case where the kind gives its titles by case; "{word}" is the asked item.
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene, const WordChoice::Question& drawn) {
    // The drawn title case is passed on only if the row's kind has title variants; for other kinds
    // it is left out, even when the family filled it in.
    const bool byCase = !setupData.Row().Kind().titleVariants.empty();
    ChoiceQuestionFlow::RowTitle(setupData, byCase ? drawn.titleCase : "").Show(scene, drawn.Asked().word, drawn.Asked().voice);
}

// Keeps the order and count of the items, so word i belongs to button i. It serves both the
// choices of the word screen and the captions of the captioned one.
std::vector<std::string> Words(const std::vector<Item>& items) {
    std::vector<std::string> out;
    for (const Item& item : items) out.push_back(item.word);
    return out;
}

// The choices' pictures on their buttons.
Platform::Task<> ShowPicturesAsync(Platform::Component* owner, const QuestionPtr& question, const WordChoice::Question& drawn) {
    // Loading can outlast the screen, so the owner is held through a Ref and tested after the
    // wait. When it is gone, the cancellation passes through the caller's co_await and ends its
    // set-up too, which is why the two picture screens need no test of their own after this call.
    Platform::Ref<Platform::Component> self(owner);
    std::vector<const ILoadableSprite*> pictures;
    // One entry per choice, in choice order, since the loaded sprites are laid on the buttons by
    // position.
    for (const Item& item : drawn.choices) pictures.push_back(item.picture);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(pictures, owner);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
}

// A picture with its own background shows no frame; after the buttons' colours, which would show it again.
void ShowFrames(const QuestionPtr& question, const WordChoice::Question& drawn) {
    // Choices without a backing keep their null entry in the list; leaving them out would shift
    // the later holders onto the wrong buttons.
    std::vector<const IHasBackground*> holders;
    for (const Item& item : drawn.choices) holders.push_back(item.backing);
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, holders);
}

// The tapped button's characters hop over `voice`, when right.
Platform::Task<> JumpIfAsync(const QuestionPtr& question, const Platform::Component* button, bool isCorrect, const std::string& voice) {
    // Without a voice player there is nothing to hop over, so a finished task is returned and the
    // answer goes on without waiting.
    if (!question->workVoicePlayer) return Platform::Tasks::CompletedTask();
    return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, voice, std::nullopt, true);
}

}  // namespace

// --- the word of the picture -------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordForPictureController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "WordForPictureController";
    // Taken before the first wait, so that the code after it can tell whether the controller still
    // exists before touching its members.
    Platform::Ref<WordForPictureController> self(this);
    m_question = Draw(m_setupDataCreator, setupData, level);
    // A local copy lives in the coroutine's frame, so the rest of the set-up reads the same
    // question across the wait, while m_question stays behind for AnswerAsync and the accessors.
    const WordChoice::Question drawn = *m_question;
    QuestionPtr question = ChoiceRecord::FlowOf(setupData, drawn);
    // One button per choice: with four choices the template yields four buttons, and the index
    // that a tap reports is also the index into drawn.choices.
    question->buttons =
        Targets(CloneExtensionMethods::CloneVerticalFromBottom(Required(m_choiceButtonSource, level, "word button template"), static_cast<int>(drawn.choices.size())));
    m_buttons = question->buttons;
    // Only the asked item's picture is loaded, as the other choices appear as words. Asked()
    // throws when the correct index lies outside the choices, and its picture must be set because
    // it is dereferenced here.
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*drawn.Asked().picture, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(Required(m_spriteRenderer, level, "picture"), sprite);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Words(drawn.choices));
    // The handler captures nothing: controller, question and index arrive as arguments. Binding
    // comes after m_question is filled, which AnswerAsync relies on when it looks up the voice.
    BindAnswers(this, question, [](WordForPictureController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ShowTitle(setupData, *question->scene, drawn);
    // The forced result is built on the status of the same flow record that the buttons were bound
    // to.
    co_return drawn.makeForced(question->status);
}

// Not a coroutine: it prepares the callbacks and returns the flow's task, so its locals are gone
// while the answer still plays. The callbacks therefore hold their own copies of the voice and the
// question pointer.
Platform::Task<> WordForPictureController::AnswerAsync(QuestionPtr question, int index) {
    const std::string voice = m_question->choices.at(static_cast<size_t>(index)).voice;
    // The tapped button gets the result icon, and the wrong-answer motion only if it is wrong. The
    // asked picture reacts to both outcomes. A right button's motion comes from `speak`, where its
    // characters hop.
    auto marks = [this](const Platform::Component* button, bool right) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, right);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !right);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), right);
    };
    auto speak = [question, voice](const Platform::Component* button, bool right) { return JumpIfAsync(question, button, right, voice); };
    return ChoiceQuestionFlow::ChoiceAnswerAsync(this, "WordForPictureController", question, index, marks, "the word's voice", speak);
}

// --- the picture of the word -------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> PictureForWordController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "PictureForWordController";
    m_question = Draw(m_setupDataCreator, setupData, level);
    const WordChoice::Question drawn = *m_question;
    QuestionPtr question = ChoiceRecord::FlowOf(setupData, drawn);
    // The buttons are cloned m_layoutSpacing apart, a value the template can set, and a copy of
    // the list is kept in m_buttons for readers outside the flow.
    question->buttons = Targets(
        CloneExtensionMethods::Clone(Required(m_choiceButtonSource, level, "picture button template"), static_cast<int>(drawn.choices.size()), m_layoutSpacing));
    m_buttons = question->buttons;
    co_await ShowPicturesAsync(this, question, drawn);
    // The row says whether the frames are set before the colours, which show every frame again.
    const bool framesFirst = setupData.Row().Bool("frames_before_colours");
    // Exactly one of the two ShowFrames calls runs, depending on the row. Moving the colour step
    // out from between them would make the two settings look alike.
    if (framesFirst) ShowFrames(question, drawn);
    BindAnswers(this, question, [](PictureForWordController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    if (!framesFirst) ShowFrames(question, drawn);
    ShowTitle(setupData, *question->scene, drawn);
    co_return drawn.makeForced(question->status);
}

Platform::Task<> PictureForWordController::AnswerAsync(QuestionPtr question, int index) {
    const std::string voice = m_question->choices.at(static_cast<size_t>(index)).voice;
    // No separate picture is on this screen, so the whole reaction belongs to the tapped button.
    auto marks = [](const Platform::Component* button, bool right) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, right);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, right);
    };
    // The tapped picture's word is read, right or wrong.
    auto speak = [player = question->workVoicePlayer, voice](const Platform::Component*, bool) -> Platform::Task<> {
        // The outcome is ignored here, unlike on the two hopping screens: tapping choice 2 reads
        // the voice of choice 2 even if choice 0 is right. Without a player the step ends at once.
        if (!player) return Platform::Tasks::CompletedTask();
        return IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, voice, true);
    };
    return ChoiceQuestionFlow::ChoiceAnswerAsync(this, "PictureForWordController", question, index, marks, "the word's voice", speak);
}

// --- the picture whose word is its own ---------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CaptionedPictureController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "CaptionedPictureController";
    m_question = Draw(m_setupDataCreator, setupData, level);
    const WordChoice::Question drawn = *m_question;
    // Checked before any button is cloned, because captions are laid on the picture buttons by
    // position and AnswerAsync indexes them with the tapped button's index. Two captions for three
    // pictures stop the set-up with "2 words for 3 pictures".
    if (drawn.captions.size() != drawn.choices.size())
        throw Platform::InvalidOperationException(std::string(level) + ": " + std::to_string(drawn.captions.size()) + " words for " +
                                                  std::to_string(drawn.choices.size()) + " pictures");
    QuestionPtr question = ChoiceRecord::FlowOf(setupData, drawn);
    question->buttons = Targets(
        CloneExtensionMethods::Clone(Required(m_choiceButtonSource, level, "picture button template"), static_cast<int>(drawn.choices.size()), m_layoutSpacing));
    m_buttons = question->buttons;
    co_await ShowPicturesAsync(this, question, drawn);
    // The buttons carry the captions, not the choices' own words: button 1 shows the picture of
    // choices[1] over the word of captions[1], and the two agree only on the right button.
    SetTextComponentExtensionMethods::SetText2(question->buttons, Words(drawn.captions));
    BindAnswers(this, question, [](CaptionedPictureController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ShowFrames(question, drawn);
    ShowTitle(setupData, *question->scene, drawn);
    co_return drawn.makeForced(question->status);
}

Platform::Task<> CaptionedPictureController::AnswerAsync(QuestionPtr question, int index) {
    // The voice comes from the caption as well, so that what is heard matches the word on the
    // button and not the name of its picture.
    const std::string voice = m_question->captions.at(static_cast<size_t>(index)).voice;
    auto marks = [](const Platform::Component* button, bool right) {
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, right);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, right);
    };
    auto speak = [question, voice](const Platform::Component* button, bool right) { return JumpIfAsync(question, button, right, voice); };
    return ChoiceQuestionFlow::ChoiceAnswerAsync(this, "CaptionedPictureController", question, index, marks, "the word's voice", speak);
}

}  // namespace MyProject

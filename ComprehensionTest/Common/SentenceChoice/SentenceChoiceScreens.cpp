/*
 * Runs three screens that ask for one choice: a column of sentences for a picture, a row of
 * pictured cards, and a sentence with a framed blank to fill from a row of words. Each setup asks
 * a drawer for the question, checks it, stores it in m_question, clones the buttons, waits for the
 * sprites, then fills in the texts and binds the taps. Column and cards judge by index and share
 * QuestionOf and ReadAndReportAsync; the blank judges by a flag per choice and has its own path.
 * Choices, buttons and verdicts are matched by index throughout.
 */
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceColumnController, SentenceColumnController);
PLATFORM_REGISTER_COMPONENT(SentenceCardsController, SentenceCardsController);
PLATFORM_REGISTER_COMPONENT(SentenceBlankController, SentenceBlankController);

namespace SentenceChoice {

// What either screen keeps for its question: the family's record (for the result), the sentences, the right
// one and what a right one reads.
struct Question : ChoiceAnswerSteps::Question {
    // Same order as the buttons. The blank screen keeps its choice words here, not sentences.
    std::vector<std::string> texts;
    // Decides the verdict on the column and the cards. On the blank screen it is just the first
    // choice that fits, while fills gives the verdict.
    int correctIndex = 0;
    // One per text on the column and the cards, but a single entry on the blank screen, whatever
    // the number of choices.
    std::vector<std::string> voices;
    bool tweenPicture = false;
};

// The blank screen's question: which choices fill the blank, what it shows then, and its label.
struct BlankQuestion : Question {
    // Parallel to texts. More than one entry may be true, and a tap on each such choice is right.
    std::vector<bool> fills;
    std::string answer;
    Platform::TextMesh* blank = nullptr;
};

}  // namespace SentenceChoice

namespace {

using SentenceChoice::Question;
using QuestionPtr = std::shared_ptr<Question>;
constexpr const char* kCore = "SentenceChoice";

template <class F>
void Feedback(const char* step, F&& f) {
    AnswerFeedback::Step(kCore, step, std::forward<F>(f));
}

// Drawer cannot be deduced, so callers name the interface they need. what completes the error:
// with "blank", a component of another kind gives "the blank drawer draws no blank" and a null
// reference gives "no blank drawer".
template <class Drawer>
const Drawer& DrawerOf(const Platform::Ref<Platform::Component>& drawer, const char* what) {
    const auto* found = dynamic_cast<const Drawer*>(drawer.Get());
    if (!found) throw Platform::NullReferenceException(drawer ? std::string("the ") + what + " drawer draws no " + what : std::string("no ") + what + " drawer");
    return *found;
}

// For the column and the cards only: three sentences with one voice throw here, yet that is the
// blank screen's normal shape. sentences and voices come by value and are moved in, so a caller's
// own lists stay usable.
QuestionPtr QuestionOf(const ChoiceAnswerSteps::Question& kept, std::vector<std::string> sentences, int correctIndex, std::vector<std::string> voices) {
    if (voices.size() != sentences.size()) throw Platform::InvalidOperationException("SentenceChoice: a voice per sentence");
    auto question = std::make_shared<Question>();
    static_cast<ChoiceAnswerSteps::Question&>(*question) = kept;
    question->texts = std::move(sentences);
    question->correctIndex = correctIndex;
    question->voices = std::move(voices);
    return question;
}

// The tapped text hops while a right answer's voice is read, then the answer goes to the scene.
Platform::Task<> ReadAndReportAsync(Platform::Component* controller, QuestionPtr question, int index, bool isCorrect, const Platform::Component* button) {
    // Taken before the first wait, while controller still exists; the column and the cards rely on
    // it and hold no Ref in their answers.
    Platform::Ref<Platform::Component> self(controller);
    if (IWorkVoicePlayer* player = question->workVoicePlayer; player && isCorrect) {
        // Right means that index equals correctIndex, so this is the right sentence's voice. jump
        // copies it and lives in the frame until the wait is over.
        const std::string voice = question->voices.at(static_cast<size_t>(index));
        auto jump = [button, player, voice] { return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, player, voice, std::nullopt, true); };
        co_await AnswerFeedback::StepAsync(kCore, "sentence voice", jump);
    }
    // If the controller went away during the voice, the answer is dropped without an error and not
    // reported.
    if (!self) co_return;
    co_await ChoiceAnswerSteps::ReportAsync(controller, question, isCorrect, index);
}

// Also takes the blank screen's pointer, which converts to its base. Without a question it returns
// a default-made ShownQuestion, so a caller may ask before setup.
SentenceChoice::ShownQuestion ShownOf(const QuestionPtr& question) {
    SentenceChoice::ShownQuestion shown;
    if (!question) return shown;
    for (const Platform::Component* button : question->buttons) shown.choices.push_back(button->GetNode());
    shown.texts = question->texts;
    shown.correctIndex = question->correctIndex;
    return shown;
}

}  // namespace

// --- the column ------------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceColumnController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceColumnController> self(this);
    SentenceColumn::Drawn drawn = DrawerOf<SentenceColumn::IDrawer>(m_drawer, "sentences").DrawColumn(setupData);
    if (!drawn.picture) throw Platform::InvalidOperationException("SentenceColumnController: the question has no picture");
    QuestionPtr question = QuestionOf(*drawn.question, drawn.sentences, drawn.correctIndex, drawn.voices);
    // Stored before the load, so Shown() can answer while the sprite is still on its way, though
    // the buttons get their texts only afterwards.
    m_question = question;
    ChoiceButtonComponent* source = ChoiceAnswerSteps::Required(m_choiceButtonSource, "sentence button template");
    question->buttons = ChoiceAnswerSteps::Targets(setupData.Row().Bool("from_bottom") ? CloneExtensionMethods::CloneVerticalFromBottom(source, static_cast<int>(question->texts.size()))
                                                                                        : CloneExtensionMethods::CloneVertical(source, question->texts));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*drawn.picture, this);
    // The renderer is a member and the taps call into the controller, so nothing past this point
    // may run once it is gone.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(ChoiceAnswerSteps::Required(m_spriteRenderer, "picture"), sprite);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->texts);
    // Taps are bound after picture and texts are set, so an answer does not start on a half-filled
    // column. The lambda captures nothing and gets controller and question as arguments.
    ChoiceAnswerSteps::BindAnswers(this, question, [](SentenceColumnController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

Platform::Task<> SentenceColumnController::AnswerAsync(QuestionPtr question, int index) {
    // Held in the coroutine frame, so it lasts until voice and report are done.
    auto block = TapBlocker::Block("SentenceColumnController.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    Feedback("picture's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect); });
    Feedback("red sentence", [&] { SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, question->buttons); });
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    // Nothing after this wait touches this or question, so the method needs no Ref; a line added
    // below that uses a member would need one.
    co_await ReadAndReportAsync(this, std::move(question), index, isCorrect, button);
}

SentenceChoice::ShownQuestion SentenceColumnController::Shown() const { return ShownOf(m_question); }

// --- the cards -------------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceCardsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceCardsController> self(this);
    SentenceCards::Drawn drawn = DrawerOf<SentenceCards::IDrawer>(m_drawer, "cards").Draw(setupData);
    // Voices are not compared here because QuestionOf does it; both checks run before the cards
    // are cloned.
    if (drawn.pictures.size() != drawn.sentences.size() || drawn.backgrounds.size() != drawn.sentences.size())
        throw Platform::InvalidOperationException("SentenceCardsController: a card needs a sentence and a picture");
    QuestionPtr question = QuestionOf(*drawn.question, drawn.sentences, drawn.correctIndex, drawn.voices);
    question->tweenPicture = setupData.Row().Bool("tween_picture");
    m_question = question;
    question->buttons =
        ChoiceAnswerSteps::Targets(CloneExtensionMethods::CloneHorizontal(ChoiceAnswerSteps::Required(m_choiceButtonSource, "pictured sentence template"), question->texts));
    // drawn keeps living in the frame during the load, so rows owned by drawn.keep stay valid for
    // the pictures here and the backgrounds further down.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(drawn.pictures, this);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->texts);
    ChoiceAnswerSteps::BindAnswers(this, question, [](SentenceCardsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, drawn.backgrounds);
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

Platform::Task<> SentenceCardsController::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("SentenceCardsController.Answer");
    // By the card, not its text: a wrong card may show the right card's sentence under another picture.
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    Feedback("red sentence", [&] { SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, question->buttons); });
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    if (question->tweenPicture) {
        Feedback("picture's tween", [&] {
            // Searches from the tapped card's own node, so another card's picture is not hit; a
            // card without one throws instead of falling back to the whole card.
            const auto* picture = button->GetNode()->GetComponentInChildren<SetSpriteComponent>();
            if (!picture) throw Platform::NullReferenceException("the pictured sentence has no picture");
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
        });
    } else {
        Feedback("button's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect); });
    }
    co_await ReadAndReportAsync(this, std::move(question), index, isCorrect, button);
}

SentenceChoice::ShownQuestion SentenceCardsController::Shown() const { return ShownOf(m_question); }

// --- the framed blank ------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceBlankController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceBlankController> self(this);
    SentenceBlank::Drawn drawn = DrawerOf<SentenceBlank::IDrawer>(m_drawer, "blank").DrawBlank(setupData);
    // Both pointers are dereferenced later, picture by the load and background for the alpha, so
    // both are required.
    if (!drawn.picture || !drawn.background) throw Platform::InvalidOperationException("SentenceBlankController: the question has no picture");
    if (drawn.fills.size() != drawn.choices.size()) throw Platform::InvalidOperationException("SentenceBlankController: a choice without its verdict");
    // Labels and parts are paired by index: four labels need exactly four parts, since a label
    // left over would keep its template text.
    if (drawn.parts.size() != m_wordTexts.size())
        throw Platform::InvalidOperationException("SentenceBlankController: the template has " + std::to_string(m_wordTexts.size()) + " labels for " +
                                                  std::to_string(drawn.parts.size()) + " parts");
    // blank is unsigned, so the upper bound is enough: with four parts, 0 to 3 pass and 4 throws.
    if (drawn.blank >= drawn.parts.size()) throw Platform::InvalidOperationException("SentenceBlankController: the blank is none of the parts");
    // Finds the first choice that fits: fills of false, true, true give correctIndex 1, though a
    // tap on index 2 counts as right as well. With no true entry no tap could be right, so setup
    // stops.
    const auto right = std::find(drawn.fills.begin(), drawn.fills.end(), true);
    if (right == drawn.fills.end()) throw Platform::InvalidOperationException("SentenceBlankController: no choice fills the blank");
    auto question = std::make_shared<SentenceChoice::BlankQuestion>();
    static_cast<ChoiceAnswerSteps::Question&>(*question) = *drawn.question;
    question->texts = drawn.choices;
    question->correctIndex = static_cast<int>(right - drawn.fills.begin());
    // The sentence has one voice, so this list does not run parallel to texts and must not be
    // indexed by choice.
    question->voices = {drawn.voice};
    question->fills = drawn.fills;
    question->answer = drawn.answer;
    // Resolved before m_question is set, so BlankText() does not return null once there is a
    // question.
    question->blank = ChoiceAnswerSteps::Required(m_wordTexts[drawn.blank], "blank label");
    m_question = question;
    m_record = drawn.record;
    question->buttons = ChoiceAnswerSteps::Targets(
        CloneExtensionMethods::CloneHorizontal(ChoiceAnswerSteps::Required(m_choiceButtonSource, "choice button template"), question->texts));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*drawn.picture, this);
    if (!self) throw Platform::OperationCanceledException();
    Platform::SpriteRenderer* picture = ChoiceAnswerSteps::Required(m_spriteRenderer, "picture");
    SpriteRendererExtensionMethods::SetSpriteAndScale2(picture, sprite);
    SetAlphaComponentExtensionMethods::SetAlpha2(picture, *drawn.background);
    for (size_t i = 0; i < drawn.parts.size(); ++i) ChoiceAnswerSteps::Required(m_wordTexts[i], "word label " + std::to_string(i + 1))->SetText(drawn.parts[i]);
    // The loop has just put the blank's own part into this label; laidOutWith replaces it before
    // the aligning, so the other words are spaced for that text and not for the part.
    question->blank->SetText(drawn.laidOutWith);
    std::vector<Platform::TextBase*> aligned;
    for (const auto& text : m_alignTexts)
        if (text) aligned.push_back(text.Get());
    if (!aligned.empty()) Text_TextAlignner::Align(aligned, m_alignTextLayoutSpacing);
    SentenceSquareSpriteRenderer* square = ChoiceAnswerSteps::Required(m_squareSpriteRenderer, "square");
    // The square is set up from the label, so it has to follow the text and the alignment.
    square->Setup(question->blank);
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(question->blank);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->texts);
    ChoiceAnswerSteps::BindAnswers(this, question, [](SentenceBlankController* c, std::shared_ptr<SentenceChoice::BlankQuestion> q, int index) {
        return c->AnswerAsync(std::move(q), index);
    });
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

Platform::Task<> SentenceBlankController::AnswerAsync(std::shared_ptr<SentenceChoice::BlankQuestion> question, int index) {
    auto block = TapBlocker::Block("SentenceBlankController.Answer");
    // Unlike the other two screens, this method waits for the voice itself and then uses this
    // again, so it needs its own Ref.
    Platform::Ref<SentenceBlankController> self(this);
    // Judged by the flag, not by correctIndex, so two choices that both fit are both right. at()
    // throws for an index outside the choices.
    const bool isCorrect = question->fills.at(static_cast<size_t>(index));
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    Feedback("picture's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect); });
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    Feedback("button's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect); });
    if (isCorrect) {
        Feedback("blank's answer", [&] {
            Platform::TextMesh* blank = question->blank;
            // The answer goes in first, so the red mark and the tweens act on it and not on the
            // laid-out text.
            blank->SetText(question->answer);
            MyProject_Text_TextExtensionMethods::MarkAsRed(blank);
            TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(blank);
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(blank);
            TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_squareSpriteRenderer.Get());
        });
        if (IWorkVoicePlayer* player = question->workVoicePlayer) {
            // front(), not the tapped index: voices has one entry, so at(2) would throw for a
            // right third choice.
            const std::string voice = question->voices.front();
            auto read = [player, voice] { return IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, true, voice, true); };
            co_await AnswerFeedback::StepAsync(kCore, "sentence voice", read);
        }
    }
    if (!self) co_return;
    co_await ChoiceAnswerSteps::ReportAsync(this, question, isCorrect, index);
}

SentenceChoice::ShownQuestion SentenceBlankController::Shown() const { return ShownOf(m_question); }

// Null before setup has stored a question. The label belongs to the template, not to the caller.
Platform::TextMesh* SentenceBlankController::BlankText() const { return m_question ? m_question->blank : nullptr; }

}  // namespace MyProject

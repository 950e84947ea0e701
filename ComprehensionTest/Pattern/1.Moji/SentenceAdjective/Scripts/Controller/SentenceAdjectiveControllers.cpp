/*
 * Runs the sentence levels in which one slot is a blank, filled by the adjective or by its last
 * kana. SetupAsync builds the question with the creator its setup row selects, loads the picture,
 * lays the sentence out around the blank and binds the buttons last. A tap then goes through
 * AnswerAsync to AnswerBlankAsync, which blocks taps, judges, plays the feedback and reports. The
 * steps share one Question through a shared_ptr, and after an await the code tests that the
 * controller still exists before touching it again.
 */
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/Controller/SentenceAdjectiveControllers.h"
#include <exception>
#include <functional>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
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
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceAdjectiveBlankController, SentenceAdjectiveBlankController);

namespace SentenceAdjective {

// What a choice level keeps for its one question.
struct Question : ChoiceAnswerSteps::Question {
    std::vector<std::string> texts;  // what each button shows
    std::string correct;             // the right button's text
    std::vector<const WorkSentenceAdjective3PatternMaster*> rows;  // the question's row, or one per button
    // Not owned. SetupAsync sets it before the layout starts, and LayOutBlank and ShowBlankAnswer
    // use it without a null test.
    Platform::TextMesh* blank = nullptr;
};

}  // namespace SentenceAdjective

namespace {

using SentenceAdjective::Question;
using QuestionPtr = std::shared_ptr<Question>;
using Row = WorkSentenceAdjective3PatternMaster;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

constexpr const char* kFamily = "SentenceAdjective";

using ChoiceAnswerSteps::BindAnswers;
using ChoiceAnswerSteps::ReportAsync;
using ChoiceAnswerSteps::Required;
using ChoiceAnswerSteps::Targets;

template <class Record>
QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, std::vector<std::string> texts, std::string correct,
                        std::vector<const Row*> rows) {
    auto question = std::make_shared<Question>();
    // Keep has to read the texts before the next line moves them away.
    question->Keep(setupData, record, texts);
    question->texts = std::move(texts);
    question->correct = std::move(correct);
    question->rows = std::move(rows);
    return question;
}

// Empty refs are skipped, so the result can be shorter than the input and its indexes need not
// match the label numbers.
std::vector<Platform::TextBase*> Texts(const std::vector<Platform::Ref<Platform::TextMesh>>& refs) {
    std::vector<Platform::TextBase*> out;
    for (const auto& text : refs)
        if (text) out.push_back(text.Get());
    return out;
}

template <class F>
void Feedback(const char* step, F&& f) {
    AnswerFeedback::Step(kFamily, step, std::forward<F>(f));
}

// Takes a function that starts the task, not a task already under way, so that the start itself
// also happens inside StepAsync.
Platform::Task<> FeedbackAsync(const char* step, std::function<Platform::Task<>()> start) { return AnswerFeedback::StepAsync(kFamily, step, std::move(start)); }

// The sound and the tapped button's mark; a tap is judged by the text of its button.
bool Judge(const QuestionPtr& question, int index, const Platform::Component*& button) {
    // With texts {A, B} and the correct text B, index 1 is right and index 0 wrong. Comparing
    // texts means that two buttons with the same text would get the same verdict. An index outside
    // either list makes at() throw.
    const bool isCorrect = question->texts.at(static_cast<size_t>(index)) == question->correct;
    button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kFamily, *question, isCorrect);
    return isCorrect;
}

void Icon(const Platform::Component* button, bool isCorrect) { ChoiceAnswerSteps::Icon(kFamily, button, isCorrect); }

Platform::Task<SpritePtr> LoadAsync(Platform::Component* owner, const Row& row) {
    // The owner can be destroyed while the sprite loads, and a raw pointer would not show it, so a
    // Ref is taken before the await and tested after it. The row is held by reference across the
    // await, so the caller has to keep it alive.
    Platform::Ref<Platform::Component> self(owner);
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(row, owner);
    if (!self) throw Platform::OperationCanceledException();
    co_return sprite;
}

SentenceAdjective::ShownQuestion ShownOf(const QuestionPtr& question) {
    SentenceAdjective::ShownQuestion shown;
    // Before the first setup there is no question, and the result is simply empty.
    if (!question) return shown;
    for (const Platform::Component* button : question->buttons) shown.choices.push_back(button->GetNode());
    shown.texts = question->texts;
    shown.correct = question->correct;
    return shown;
}

// Levels 1 and 3: words into their slots, the row laid out with the longest choice in the blank, the square
// over it, then the aqua "？" in its place.
void LayOutBlank(const std::vector<Platform::Ref<Platform::TextMesh>>& wordTexts, const std::vector<std::string>& slots, Platform::TextMesh* blank,
                 const std::string& longest, const std::vector<Platform::Ref<Platform::TextMesh>>& alignTexts, float spacing,
                 SentenceSquareSpriteRenderer* square) {
    // Guards the unchecked wordTexts[i] below. Spare labels beyond the slots are allowed and keep
    // their text.
    if (wordTexts.size() < slots.size()) throw Platform::InvalidOperationException("fewer word labels than word slots");
    for (size_t i = 0; i < slots.size(); ++i) Required(wordTexts[i], "word label " + std::to_string(i + 1))->SetText(slots[i]);
    // The blank is one of the labels just filled, so this overwrites its slot text. Aligning with
    // the short mark in place would leave a gap too narrow for the answer and give it away by its
    // width; with choices of three and five characters the gap is laid out for five.
    blank->SetText(longest);
    if (auto aligned = Texts(alignTexts); !aligned.empty()) Text_TextAlignner::Align(aligned, spacing);
    // Has to come after the alignment and before the mark, while the label still holds the long
    // text at its final place.
    square->Setup(blank);
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(blank);
}

void ShowBlankAnswer(const QuestionPtr& question, SentenceSquareSpriteRenderer* square) {
    Feedback("blank's answer", [&] {
        Platform::TextMesh* blank = question->blank;
        // The answer goes in before the tweens start, so they play on the answer and not on the
        // mark it replaces.
        blank->SetText(question->correct);
        CommonSpriteColorTypeExtensionMethods::SetColor(*blank, CommonSpriteColorType::RED);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(blank);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(blank);
        TweenFadeOutOneShotExtensionMethods::PlayFadeOut(square);
    });
}

// Levels 1 and 3 once their record and slots are known: the buttons, the picture on its plate, and the sentence
// laid out with `longest` in the blank before the aqua "？" takes its place.
struct BlankScreen {
    Platform::SpriteRenderer* picture = nullptr;
    // This and alignTexts point at the controller's own vectors, so they are good only while the
    // controller lives; SetUpBlankAsync tests that before it follows them.
    const std::vector<Platform::Ref<Platform::TextMesh>>* wordTexts = nullptr;
    const std::vector<Platform::Ref<Platform::TextMesh>>* alignTexts = nullptr;
    float spacing = 0.0f;
    SentenceSquareSpriteRenderer* square = nullptr;
    ChoiceButtonComponent* buttonSource = nullptr;
};

// Everything but the controller comes in by value, so the coroutine's frame keeps its own copies
// while it is suspended; the controller is watched through a Ref.
Platform::Task<> SetUpBlankAsync(Platform::Component* controller, QuestionPtr question, BlankScreen screen, std::vector<std::string> slots, std::string longest) {
    Platform::Ref<Platform::Component> self(controller);
    // The buttons are made from the texts in order, and Judge relies on that pairing: button i
    // stands for text i.
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(screen.buttonSource, question->texts));
    const Row& row = *question->rows.front();
    SpritePtr sprite = co_await LoadAsync(controller, row);
    // The pointers in `screen` lead to parts of the controller, so its life is tested once more on
    // this side of the await.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(screen.picture, sprite);
    // The cast picks the SetAlpha2 overload that takes an IHasBackground, leaving the choice of
    // alpha to the row.
    SetAlphaComponentExtensionMethods::SetAlpha2(screen.picture, static_cast<const IHasBackground&>(row));
    LayOutBlank(*screen.wordTexts, slots, question->blank, longest, *screen.alignTexts, screen.spacing, screen.square);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->texts);
}

// The answer of levels 1 and 3: on a right one the blank shows the answer in red and the sentence is read to its end.
Platform::Task<> AnswerBlankAsync(Platform::Component* controller, const char* blockName, Platform::SpriteRenderer* picture, SentenceSquareSpriteRenderer* square,
                                  QuestionPtr question, int index) {
    // Lives in the coroutine's frame, so it is held through the voice and the report and released
    // on whichever path the coroutine ends.
    auto block = TapBlocker::Block(blockName);
    Platform::Ref<Platform::Component> self(controller);
    const Platform::Component* button = nullptr;
    const bool isCorrect = Judge(question, index, button);
    Feedback("picture's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect); });
    Icon(button, isCorrect);
    Feedback("button's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect); });
    if (isCorrect) ShowBlankAnswer(question, square);
    // The voice is awaited only after a right answer and only when there is a player; a wrong
    // answer goes straight on to the report.
    if (IWorkVoicePlayer* player = question->workVoicePlayer; player && isCorrect) {
        const std::string voice = question->rows.front()->VoiceFileName();
        // Player and voice name are captured by value, so the function does not depend on the
        // locals of this block.
        auto play = [player, voice] { return IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, true, voice, true); };
        co_await FeedbackAsync("sentence voice", play);
    }
    // The controller may have gone while the voice played. The answer is then dropped quietly,
    // without a report, where the setup would throw. The raw picture and square pointers are not
    // used after the await, so they need no test of their own.
    if (!self) co_return;
    co_await ReportAsync(controller, question, isCorrect, index);
}

}  // namespace

// --- 1 and 3: the framed blank --------------------------------------------------------------------------

namespace {

// A blank level's question: the sentence's slots, the blank's slot and the text the row is laid out with.
struct Blank {
    QuestionPtr question;
    std::vector<std::string> slots;
    // Indexes both `slots` and the controller's word labels, which run in the same order.
    size_t slot = 0;
    std::string longest;
};

// The adjective is the blank; the row is laid out with the longer adjective in it.
Blank WordBlank(const SentenceAdjective::SetupDataCreator1& creator, const ComprehensionTestWorkPatternSetupData& setupData) {
    const SentenceAdjective::SetupData1 record = creator.Create(setupData);
    const Row& row = *record.m_patternMaster;
    // An AdjectiveIndex of 1 makes the second slot the blank. That slot still holds the row's own
    // word here; LayOutBlank overwrites it.
    Blank blank{NewQuestion(setupData, record, record.m_choiceAdjectives, record.m_correctAdjective, {&row}), row.Words(),
                static_cast<size_t>(row.AdjectiveIndex()), {}};
    // Filled in afterwards because the choices now belong to the question, and the longest is
    // picked from there.
    blank.longest = Sorvel::StringExtensionMethods::MaxByLength(blank.question->texts);
    return blank;
}

// The stem stays in its slot; the kana after it is the blank.
Blank LastKanaBlank(const SentenceAdjective::SetupDataCreator5& creator, const ComprehensionTestWorkPatternSetupData& setupData) {
    const SentenceAdjective::SetupData5 record = creator.Create(setupData);
    const Row& row = *record.m_patternMaster;
    std::vector<std::string> slots;
    // Splitting the adjective turns three words into four slots. If Word1 is あかい and the asked
    // kana is い, the slots are あか, い, Word2, Word3 and the blank is slot 1. With the adjective as
    // Word2 the stem is slot 1 and the blank slot 2. A third-place adjective has no layout and
    // throws.
    if (row.AdjectiveIndex() == 0) {
        slots = {Sorvel::StringExtensionMethods::RemoveAtLast(row.Word1(), 0), record.m_correctCharacter, row.Word2(), row.Word3()};
    } else if (row.AdjectiveIndex() == 1) {
        slots = {row.Word1(), Sorvel::StringExtensionMethods::RemoveAtLast(row.Word2(), 0), record.m_correctCharacter, row.Word3()};
    } else {
        throw Platform::InvalidOperationException("sentence " + std::to_string(row.PatternId()) + ": the kana level needs the adjective as word 1 or 2");
    }
    // The blank follows its stem, hence the index plus one. The row is laid out with the right
    // kana itself, not with the longest of the choices.
    return Blank{NewQuestion(setupData, record, record.m_choiceCharacters, record.m_correctCharacter, {&row}), std::move(slots),
                 static_cast<size_t>(row.AdjectiveIndex()) + 1, record.m_correctCharacter};
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceAdjectiveBlankController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceAdjectiveBlankController> self(this);
    // Any other value of "blank" gives the whole-adjective level.
    const bool lastKana = setupData.Row().Is("blank", "last_kana");
    // Only the creator that is used goes through Required, so a level need not have the other one
    // set.
    Blank blank = lastKana ? LastKanaBlank(*Required(m_kanaCreator, "kana setup data creator"), setupData)
                           : WordBlank(*Required(m_wordCreator, "word setup data creator"), setupData);
    QuestionPtr question = blank.question;
    // Stored before the await, so Shown() can already answer while the picture loads. The local
    // shared_ptr keeps this question alive even if the member is replaced meanwhile.
    m_question = question;
    // Tested before m_wordTexts is indexed: a kana level with AdjectiveIndex 1 has its blank in
    // slot 2 and so needs at least three labels here, and LayOutBlank later asks for one per slot.
    if (blank.slot >= m_wordTexts.size()) throw Platform::InvalidOperationException(lastKana ? "no word label for the kana" : "no word label for the adjective");
    question->blank = Required(m_wordTexts[blank.slot], "blank label");
    // The needed parts are looked up before the first await, so a missing one stops the setup
    // before the buttons are cloned or the picture is loaded.
    const BlankScreen screen{Required(m_spriteRenderer, "picture"), &m_wordTexts, &m_alignTexts, m_alignTextLayoutSpacing, Required(m_squareSpriteRenderer, "square"),
                             Required(m_choiceButtonSource, lastKana ? "kana button template" : "adjective button template")};
    co_await SetUpBlankAsync(this, question, screen, std::move(blank.slots), std::move(blank.longest));
    if (!self) throw Platform::OperationCanceledException();
    // Bound only once the picture and sentence are in place, so no tap reaches AnswerAsync on a
    // half-built screen. The lambda captures nothing; controller and question come in as
    // arguments.
    BindAnswers(this, question, [](SentenceAdjectiveBlankController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

Platform::Task<> SentenceAdjectiveBlankController::AnswerAsync(QuestionPtr question, int index) {
    // Picture and square are passed without a test because SetupAsync put both through Required
    // before it bound the buttons. The question is moved into the inner coroutine, which shares
    // its ownership until the answer is done.
    return AnswerBlankAsync(this, "SentenceAdjectiveBlankController.Answer", m_spriteRenderer.Get(), m_squareSpriteRenderer.Get(), std::move(question), index);
}

SentenceAdjective::ShownQuestion SentenceAdjectiveBlankController::Shown() const { return ShownOf(m_question); }

}  // namespace MyProject

/*
 * Runs a question that shows one sentence above a row of picture buttons. SetupAsync draws or
 * restores a record through the setup data creator, clones one button per choice, loads the
 * pictures and binds each button to AnswerAsync. AnswerAsync judges the tapped index, plays the
 * feedback and then reports the result. The two share a Question object held by shared_ptr, in
 * which buttons, rows and the record's choices have the same order, so one index addresses them
 * all.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/Controller/SentenceBasicControllers.h"
#include <functional>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceAnswerSteps.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceBasicController1, SentenceBasicController1);

namespace SentenceBasic {

// What a level keeps for its one question.
struct Question : ChoiceAnswerSteps::Question {
    // Index into both the buttons and rows; AnswerAsync compares the tapped index with it.
    int correctIndex = 0;
    std::vector<const WorkVerbPatternMaster*> rows;  // the row behind each button
};

}  // namespace SentenceBasic

namespace {

using SentenceBasic::Question;
using QuestionPtr = std::shared_ptr<Question>;
using Verb = WorkVerbPatternMaster;
using SpritePtr = std::shared_ptr<Platform::Sprite>;
// Tag passed along with a step name to the shared feedback helpers.
constexpr const char* kFamily = "SentenceBasic";

using ChoiceAnswerSteps::BindAnswers;
using ChoiceAnswerSteps::ReportAsync;
using ChoiceAnswerSteps::Required;
using ChoiceAnswerSteps::Targets;

// Record may be any setup data type with an m_correctIndex. The rows must be in the order of the
// buttons, since AnswerAsync looks up the tapped row by button index.
template <class Record, class Choices>
QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const Choices& choices, std::vector<const Verb*> rows) {
    auto question = std::make_shared<Question>();
    question->Keep(setupData, record, choices);
    question->correctIndex = record.m_correctIndex;
    question->rows = std::move(rows);
    return question;
}

// Runs one feedback step under this family's tag; the step name tells the steps of an answer
// apart.
template <class F>
void Feedback(const char* step, F&& f) {
    AnswerFeedback::Step(kFamily, step, std::forward<F>(f));
}

void AnswerSe(const QuestionPtr& question, bool isCorrect) { ChoiceAnswerSteps::AnswerSe(kFamily, *question, isCorrect); }
void Icon(const Platform::Component* button, bool isCorrect) { ChoiceAnswerSteps::Icon(kFamily, button, isCorrect); }

// On a right answer the text hops while the row's whole sentence is read; a wrong one reads nothing.
Platform::Task<> JumpIfAsync(const Platform::Component* text, bool isCorrect, const QuestionPtr& question, const Verb& row) {
    // Without a voice player the hop is skipped too, because the hop is played together with the
    // voice.
    IWorkVoicePlayer* player = question->workVoicePlayer;
    if (!player || !isCorrect) co_return;
    // The file name is copied into the coroutine and then into the lambda, so nothing in the tween
    // depends on the row reference after the suspension.
    const std::string voice = row.LongVoiceFileName();
    auto jump = [text, player, voice] { return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(text, true, player, voice, std::nullopt, true); };
    co_await AnswerFeedback::StepAsync(kFamily, "sentence voice", jump);
}

// Before a question exists the result keeps its defaults: no choices and correctIndex -1.
// Otherwise the nodes follow the button order, so correctIndex addresses them directly.
SentenceBasic::ShownQuestion ShownOf(const QuestionPtr& question) {
    SentenceBasic::ShownQuestion shown;
    if (!question) return shown;
    for (const Platform::Component* button : question->buttons) shown.choices.push_back(button->GetNode());
    shown.correctIndex = question->correctIndex;
    return shown;
}

// A vector of row pointers does not convert to a vector of interface pointers, so a new one is
// built and each pointer is upcast on the way.
std::vector<const IHasBackground*> Backgrounds(const std::vector<const Verb*>& rows) { return std::vector<const IHasBackground*>(rows.begin(), rows.end()); }

}  // namespace

// --- 1: the picture for the sentence ---------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceBasicController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Watches whether this component still exists once the sprite loading resumes.
    Platform::Ref<SentenceBasicController1> self(this);
    const SentenceBasic::SetupData1 record = Required(m_setupDataCreator, "setup data creator")->Create(setupData);
    const auto& choices = record.m_choicePatternMasters;
    // The choices go in twice: as the record's choices and, copied, as the row behind each button.
    QuestionPtr question = NewQuestion(setupData, record, choices, choices);
    m_question = question;
    // Picks only the title variant: 2 choices take "two", while 3 take "many", and so does a
    // single choice left by a short pool of wrong verbs.
    const bool isTwo = choices.size() == 2;
    question->buttons = Targets(CloneExtensionMethods::Clone(Required(m_choiceButtonSource, "picture button template"), static_cast<int>(choices.size()), m_layoutSpacing));
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(choices), this);
    // The component can be destroyed while the pictures load. Every member access below needs it
    // alive, so the setup ends as cancelled.
    if (!self) throw Platform::OperationCanceledException();
    Platform::TextMesh* sentence = Required(m_sentenceText, "sentence label");
    sentence->SetText(SentenceBasic::OneLine(*record.m_correctPatternMaster));
    // Comes after SetText, since the underline is set up from the label that already holds this
    // question's sentence.
    Required(m_underlineSpriteRenderer, "underline")->Setup(sentence);
    // Pictures and buttons pair up by position; both were made from choices in the same order.
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, Backgrounds(choices));
    SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // The handler receives the controller and question as arguments and captures nothing, so the
    // lambda itself holds no pointer that could outlive the component.
    BindAnswers(this, question, [](SentenceBasicController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, isTwo ? "two" : "many");
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

// Judges by position, not by sentence: with correctIndex 1, a tap on button 1 is right and a tap
// on button 0 is wrong. The immediate feedback comes first, then the awaited sentence voice, then
// the report, so a right answer is read out before the result is passed on.
Platform::Task<> SentenceBasicController1::AnswerAsync(QuestionPtr question, int index) {
    // Held as a local until the coroutine ends, so it spans the voice and the report as well as
    // the immediate feedback.
    auto block = TapBlocker::Block("SentenceBasicController1.Answer");
    Platform::Ref<SentenceBasicController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    // at() throws on an index outside the buttons instead of reading past them.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Feedback("red sentence", [&] { SetColorComponentExtensionMethods::MarkAsRed2If(m_sentenceText.Get(), isCorrect); });
    AnswerSe(question, isCorrect);
    Icon(button, isCorrect);
    Feedback("pictures' tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect); });
    // For a right answer the tapped row is the asked one, so its voice matches the sentence on
    // screen. A wrong answer returns from here without playing anything.
    co_await JumpIfAsync(m_sentenceText.Get(), isCorrect, question, *question->rows.at(static_cast<size_t>(index)));
    // If the screen was closed during the voice, nothing is reported, as ReportAsync needs a live
    // controller.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

SentenceBasic::ShownQuestion SentenceBasicController1::Shown() const { return ShownOf(m_question); }

}  // namespace MyProject

/*
 * Sets up and answers a question that shows one thing with a column of answer buttons. SetupAsync
 * asks the template's drawer for the question, checks it, clones and labels the buttons, dresses
 * the shown thing and binds the taps. A tap runs AnswerAsync, which plays the reactions, reads the
 * tapped button's voices and then reports the result. The shared Question carries what an answer
 * needs from setup to tap.
 */
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/TappedVoices.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShownChoiceController, ShownChoiceController);

namespace ShownChoice {

// Adds to the common question what AnswerAsync needs; voices and buttons go by the same index.
struct Question : ChoiceAnswerSteps::Question {
    int correctIndex = 0;
    std::vector<std::vector<std::string>> voices;
    std::vector<const Platform::Component*> shown;
    bool readsRightOnly = false;
};

}  // namespace ShownChoice

namespace {

using ShownChoice::Question;
using QuestionPtr = std::shared_ptr<Question>;
constexpr const char* kCore = "ShownChoice";

// Runs before any button is cloned. Three labels need three voice lists and a correctIndex from 0
// to 2; the sign is tested before the cast, which would turn a negative index into a huge one.
void Check(const ShownChoice::Drawn& drawn) {
    const size_t count = drawn.labels.size();
    if (!drawn.question || !drawn.dressShown) throw Platform::InvalidOperationException("ShownChoiceController: the drawer kept no question or dresses nothing");
    if (count == 0 || drawn.voices.size() != count) throw Platform::InvalidOperationException("ShownChoiceController: a button needs its label and its voices");
    if (drawn.correctIndex < 0 || static_cast<size_t>(drawn.correctIndex) >= count)
        throw Platform::InvalidOperationException("ShownChoiceController: the right button is not among the buttons");
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ShownChoiceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // A cast of null gives null too, so one test covers both failures and the message tells them
    // apart.
    const auto* drawer = dynamic_cast<const ShownChoice::IDrawer*>(m_drawer.Get());
    if (!drawer) throw Platform::NullReferenceException(m_drawer ? "the shown-thing drawer draws nothing" : "no shown-thing drawer");
    const WorkRow& row = setupData.Row();
    ShownChoice::Drawn drawn = drawer->DrawShown(setupData);
    Check(drawn);
    auto question = std::make_shared<Question>();
    // Copies the common part of the drawer's question, with the record kept for the result, into
    // the extended one.
    static_cast<ChoiceAnswerSteps::Question&>(*question) = *drawn.question;
    question->correctIndex = drawn.correctIndex;
    question->voices = drawn.voices;
    question->readsRightOnly = row.Is("read_tapped", "right_only");
    ChoiceButtonComponent* source = ChoiceAnswerSteps::Required(m_choiceButtonSource, "answer button template");
    m_choices = CloneExtensionMethods::CloneVerticalFromBottom(source, static_cast<int>(drawn.labels.size()));
    // Has to happen before Targets, because labels, voices and answer indices follow the order of
    // m_choices. With three buttons, label 0 then goes to the last clone.
    if (row.Bool("first_at_bottom")) std::reverse(m_choices.begin(), m_choices.end());
    question->buttons = ChoiceAnswerSteps::Targets(m_choices);
    m_correctIndex = drawn.correctIndex;
    m_forced = question->forced();
    m_shownTargets = drawn.dressShown(*ChoiceAnswerSteps::Required(m_shown, "shown thing"));
    question->shown = m_shownTargets;
    SetTextComponentExtensionMethods::SetText2(question->buttons, drawn.labels);
    // The callback holds the question by shared pointer, so a tap after setup still finds it.
    ChoiceAnswerSteps::BindAnswers(this, question, [](ShownChoiceController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    co_return m_forced;
}

Platform::Task<> ShownChoiceController::AnswerAsync(QuestionPtr question, int index) {
    // Lives in the coroutine frame, so the block lasts across both awaits and ends when the answer
    // does, also on an early return or exception.
    auto block = TapBlocker::Block("ShownChoiceController.Answer");
    Platform::Ref<ShownChoiceController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question->shown, isCorrect);
    // In this mode a right button gets no correct animation here; only a wrong one is animated.
    if (question->readsRightOnly)
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    else
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    co_await TappedVoices::ReadAsync(question->workVoicePlayer, button, isCorrect, question->readsRightOnly, question->voices.at(static_cast<size_t>(index)));
    // The controller may be destroyed while the voices are read, so the reference is tested before
    // this is used again.
    if (!self) co_return;
    // The question is moved away only here, after the last use of its voices and buttons.
    co_await ChoiceAnswerSteps::ReportAsync(this, std::move(question), isCorrect, index);
}

}  // namespace MyProject

/*
 * Runs the three clock screens from set-up to reported answer. Each set-up stores the question,
 * creates the shared flow object, clones one button per choice, loads the clock sprites, then
 * fills the buttons, binds the taps and shows the title. A tap enters AnswerAsync with the
 * button's index, which plays the feedback, waits for the voice and reports the result. The index
 * ties everything together: the flow's buttons, the choice clocks, the sprite masters and the
 * correct index all follow the same order, so reordering one list alone would mark or read the
 * wrong clock.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberClock/Scripts/Controller/NumberClockCoreControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/IClockButton.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberClockCoreController1, NumberClockCoreController1);
PLATFORM_REGISTER_COMPONENT(NumberClockCoreController2, NumberClockCoreController2);
PLATFORM_REGISTER_COMPONENT(NumberClockCoreController5, NumberClockCoreController5);

namespace {

using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using NumberClock::SetupData1;

// The pointers are borrowed: they stay valid only as long as the question, or another holder,
// keeps the clocks alive.
std::vector<const ClockMaster*> Raw(const std::vector<NumberClock::ClockPtr>& clocks) {
    std::vector<const ClockMaster*> out;
    for (const auto& clock : clocks) out.push_back(clock.get());
    return out;
}

// Keeps the order of the clocks, so text i belongs on button i. It serves the choice clocks on the
// read screen and the pair clocks on the true-clock screen.
std::vector<std::string> Texts(const std::vector<NumberClock::ClockPtr>& clocks) {
    std::vector<std::string> out;
    for (const auto& clock : clocks) out.push_back(clock->Text());
    return out;
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadFacesAsync(const SetupData1& question, const Platform::Component* owner) {
    return ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question.m_clockSpriteMasters), owner);
}

// Appends the buttons in choice order; AnswerAsync later looks up the tapped button in this list
// by its index. Each set-up calls this once on a new flow, as a second call would append the
// buttons again behind the first ones.
template <class Buttons>
void Keep(const QuestionPtr& question, const Buttons& buttons) {
    for (const auto* button : buttons) question->buttons.push_back(button);
}

// The question drawn by the template's creator.
SetupData1 Drawn(const Platform::Ref<NumberClock::SetupDataCreator1>& creator, const char* level, const ComprehensionTestWorkPatternSetupData& setupData) {
    // The level text goes only into the message, to tell which of the three cores lacks its
    // creator.
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return creator->Create(setupData);
}

// The template's widget as the one the core takes, analog or digital.
template <class Analog, class Digital, class Core>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupOn(Core& core, ComprehensionTestWorkPatternSetupData setupData, SetupData1 question,
                                                                    Platform::Component* widget) {
    // A null widget also ends up in the second call, as a null Analog pointer, and the core's
    // overload throws for it.
    if (auto* digital = dynamic_cast<Digital*>(widget)) co_return co_await core.SetupAsync(std::move(setupData), std::move(question), digital);
    co_return co_await core.SetupAsync(std::move(setupData), std::move(question), dynamic_cast<Analog*>(widget));
}

// The tapped button reads its time while its label's characters hop; right answers only.
Platform::Task<> ReadIfRightAsync(const QuestionPtr& question, const Platform::Component* button, bool isCorrect, const ClockMaster& clock) {
    // Without a voice player the task ends at once, and the caller goes straight on to report the
    // answer.
    if (!question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, clock, std::nullopt, true);
}

}  // namespace

// --- find the clock --------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // This overload serves a core that is itself the template's controller; NumberClockController
    // calls the overload below with a question it has drawn. The draw has to come before setupData
    // is moved into the next call.
    SetupData1 question = Drawn(m_setupDataCreator, "NumberClockCoreController1", setupData);
    co_return co_await SetupOn<ClockWithNumberButton, DigitalClockButton>(*this, std::move(setupData), std::move(question), m_clockButtonSource.Get());
}

template <class Button>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData,
                                                                                                   SetupData1 question, Button* clockButtonSource) {
    // Kept for the check after the load: the component may be gone by the time the sprites arrive,
    // and its members must not be touched then.
    Platform::Ref<NumberClockCoreController1> self(this);
    if (!clockButtonSource) throw Platform::NullReferenceException("NumberClockCoreController1 has no clock button template");
    // Stored before the first wait, so Question already answers while the sprites load, and
    // AnswerAsync can read the optional without testing it.
    m_question = question;
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    // Picks the title row further down: 2 choices give the "two" title, 3 or more give "many".
    const bool isTwoWay = question.m_choiceClockMasters.size() == 2;
    std::vector<Button*> buttons = CloneExtensionMethods::Clone(clockButtonSource, static_cast<int>(question.m_choiceClockMasters.size()), m_layoutSpacing);
    Keep(flow, buttons);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadFacesAsync(question, this);
    // Thrown rather than returned, because the caller expects result data and there is no screen
    // left to describe.
    if (!self) throw Platform::OperationCanceledException();
    // In a preview the buttons are still set up with the handler, but a tap on them does nothing.
    const bool takesAnswers = !flow->scene->IsPreview();
    // The handler holds its own copies of self and flow, so it does not depend on this coroutine's
    // frame, which is gone by the time of a tap. Forget lets the answer run on its own, since a
    // click handler returns nothing to wait for.
    std::function<void(int)> onClick = [self, flow, takesAnswers](int index) {
        if (self && takesAnswers) self->AnswerAsync(flow, index).Forget();
    };
    // The range constructor turns each concrete button into its IClockButton base, so one Setup
    // serves both analog and digital buttons. Sprites, clocks and buttons are matched by position.
    IClockButtonExtensionMethods::Setup(std::vector<IClockButton*>(buttons.begin(), buttons.end()), sprites, Raw(question.m_choiceClockMasters), onClick);
    const ClockMaster& asked = *question.m_correctClockMaster;
    // This title carries the asked time and its voice files, since the time is the question here;
    // the other two screens pass both empty.
    ChoiceQuestionFlow::RowTitle(setupData, isTwoWay ? "two" : "many").ShowSpokenBy(*flow->scene, asked.Text(), asked.VoiceFileNames());
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceClockMasters);
}

// The template's body is in this source file, while NumberClockControllers.cpp calls it too. These
// two instantiations give that file something to link against; another button type would need its
// own line here.
template Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController1::SetupAsync<ClockWithNumberButton>(
    ComprehensionTestWorkPatternSetupData, SetupData1, ClockWithNumberButton*);
template Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController1::SetupAsync<DigitalClockButton>(
    ComprehensionTestWorkPatternSetupData, SetupData1, DigitalClockButton*);

// The block is a local of the coroutine, so it lasts through the voice and the report and is
// released on every way out, including the early return.
Platform::Task<> NumberClockCoreController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberClockCoreController1.Answer");
    Platform::Ref<NumberClockCoreController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    // Throws std::out_of_range for an index without a button, before any sound or animation
    // starts.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    // None of these three effects is awaited, so they run on while the voice speaks.
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Right or wrong, the tapped clock says its time.
    if (IWorkVoicePlayer* player = question->workVoicePlayer) {
        // Reads the tapped clock, not the asked one: with the right answer at 0, a tap on button 2
        // speaks the time of clock 2. The question member is read before the wait begins, while
        // the component is still there.
        co_await player->PlayAsync(m_question->m_choiceClockMasters.at(static_cast<size_t>(index))->VoiceFileNames(), true);
        co_await player->Task();
    }
    // If the screen was closed during the voice, the answer is dropped without a report, as
    // ReportAsync would be given a component that no longer exists.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- read the clock --------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    SetupData1 question = Drawn(m_setupDataCreator, "NumberClockCoreController2", setupData);
    co_return co_await SetupOn<ClockWithNumberSpriteRenderer, DigitalClockSpriteRenderer>(*this, std::move(setupData), std::move(question),
                                                                                       m_clockSpriteRenderer.Get());
}

// Only the face comes in as an argument; the time buttons are cloned from this core's own
// m_choiceButtonSource, even when NumberClockController starts the set-up. Both are checked before
// any state changes.
template <class Face>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData,
                                                                                                   SetupData1 question, Face* clockSpriteRenderer) {
    Platform::Ref<NumberClockCoreController2> self(this);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberClockCoreController2 has no time button template");
    if (!clockSpriteRenderer) throw Platform::NullReferenceException("NumberClockCoreController2 has no clock face");
    m_question = question;
    // The face in use may have come from NumberClockController instead of m_clockSpriteRenderer,
    // so it is kept here for AnswerAsync to animate.
    m_face = Platform::Ref<Platform::Component>(clockSpriteRenderer);
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(question.m_choiceClockMasters.size()));
    Keep(flow, buttons);
    // One sprite is enough, since a single face is shown. With three choices and the correct index
    // 1, only the sprite master at 1 is loaded.
    const ClockSpriteMaster& shown = *question.m_clockSpriteMasters.at(static_cast<size_t>(question.m_correctIndex));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(shown, this);
    if (!self) throw Platform::OperationCanceledException();
    clockSpriteRenderer->Setup(sprite, *question.m_correctClockMaster);
    // The labels follow the choice order, so the label at the correct index tells the time on the
    // face.
    SetTextComponentExtensionMethods::SetText2(flow->buttons, Texts(question.m_choiceClockMasters));
    // The lambda captures nothing and gets the controller as its argument; being written inside a
    // member function, it may call the private AnswerAsync.
    ChoiceQuestionFlow::BindAnswers(this, flow, [](NumberClockCoreController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(flow->buttons);
    // The word and the voices stay empty, because naming the time in the title would give the
    // answer away.
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*flow->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceClockMasters);
}

template Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController2::SetupAsync<ClockWithNumberSpriteRenderer>(
    ComprehensionTestWorkPatternSetupData, SetupData1, ClockWithNumberSpriteRenderer*);
template Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController2::SetupAsync<DigitalClockSpriteRenderer>(
    ComprehensionTestWorkPatternSetupData, SetupData1, DigitalClockSpriteRenderer*);

// The feedback is split between two objects. The face shows right or wrong, the tapped button gets
// the result icon either way, and the button's own animation is asked for only on a wrong answer.
Platform::Task<> NumberClockCoreController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberClockCoreController2.Answer");
    Platform::Ref<NumberClockCoreController2> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    // The face is looked up again at each answer and skipped when it no longer exists; the rest of
    // the feedback does not need it.
    if (const Platform::Component* face = m_face.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(face, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // For a right answer, the clock at the tapped index is also the one on the face, so the voice
    // confirms the time shown.
    co_await ReadIfRightAsync(question, button, isCorrect, *m_question->m_choiceClockMasters.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- the true clock --------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    SetupData1 question = Drawn(m_setupDataCreator, "NumberClockCoreController5", setupData);
    // The choice button has a single type, so no choice between analog and digital is needed here;
    // the clock inside each button is found through IClockButton instead.
    co_return co_await SetupAsync(std::move(setupData), std::move(question), m_choiceButtonSource.Get());
}

// Each button carries two times: its face comes from m_choiceClockMasters and its label from
// m_pairClockMasters, both at the button's index. The wiring differs from the find screen in that
// the outer choice button takes the tap, not the clock inside it.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberClockCoreController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData,
                                                                                                   SetupData1 question, ChoiceButtonComponent* choiceButtonSource) {
    Platform::Ref<NumberClockCoreController5> self(this);
    if (!choiceButtonSource) throw Platform::NullReferenceException("NumberClockCoreController5 has no choice button template");
    m_question = question;
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::Clone(choiceButtonSource, static_cast<int>(question.m_choiceClockMasters.size()), m_layoutSpacing);
    Keep(flow, buttons);
    std::vector<IClockButton*> clocks;
    for (ChoiceButtonComponent* button : buttons) {
        // All the clocks are collected before the sprites load, so a template without one fails
        // without waiting for the load.
        IClockButton* clock = button->GetNode()->GetComponentInChildren<IClockButton>(true);
        if (!clock) throw Platform::NullReferenceException("a true-clock choice holds no clock button");
        clocks.push_back(clock);
    }
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadFacesAsync(question, this);
    if (!self) throw Platform::OperationCanceledException();
    // The inner clocks get a handler that does nothing; the answer is bound to the outer buttons
    // below, so one tap does not count twice.
    IClockButtonExtensionMethods::Setup(clocks, sprites, Raw(question.m_choiceClockMasters), std::function<void(int)>([](int) {}));
    // Written after the clocks so that a label both share shows the pair's time.
    SetTextComponentExtensionMethods::SetText2(flow->buttons, Texts(question.m_pairClockMasters));
    // The colour is taken from the button's own sprite master. The at call throws if there are
    // fewer sprite masters than buttons.
    for (size_t i = 0; i < buttons.size(); ++i) SetColorComponentExtensionMethods::SetColor2(buttons[i], *question.m_clockSpriteMasters.at(i));
    ChoiceQuestionFlow::BindAnswers(this, flow, [](NumberClockCoreController5* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*flow->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceClockMasters);
}

// Same course as on the read screen, except that the tapped button, which holds the face itself,
// shows both the right and the wrong animation.
Platform::Task<> NumberClockCoreController5::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberClockCoreController5.Answer");
    Platform::Ref<NumberClockCoreController5> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Passes the clock of the face, not the pair's time from the label. For the right answer both
    // are the same time, so the voice matches what the button shows.
    co_await ReadIfRightAsync(question, button, isCorrect, *m_question->m_choiceClockMasters.at(static_cast<size_t>(index)));
    // Checked again after the wait, because the report needs a living component.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject

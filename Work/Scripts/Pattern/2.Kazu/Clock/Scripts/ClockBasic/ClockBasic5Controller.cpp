/*
 * Runs several clocks from the same start time at the same step, one with the correct mover and
 * the rest with a wrong one chosen by mission and task number. SetupAsync hands each panel its
 * mover and a callback that already knows whether that panel is right. From then on
 * ClockPanel::Update advances the time every frame and asks the mover for both hand angles, while
 * a tap goes through AnswerAsync to ClockBasicAnswer::FinishAsync. Nothing here stops the clocks,
 * so they keep running during the verdict.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic5Controller.h"

#include <array>
#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockBasic5::ClockPanel, ClockBasic5ClockPanel);
PLATFORM_REGISTER_COMPONENT(ClockBasic5Controller, ClockBasic5Controller);

namespace ClockBasic5 {

namespace {
float L(float minute) { return ClockLongHand::GetEulerAngleZ(minute); }
float S(float minute) { return ClockShortHand::GetEulerAngleZ(minute); }

// A mover from one function of the minute, so the ten movers stay one line each.
class FunctionMover final : public IClockMover {
public:
    using Function = ClockHandData (*)(float);
    explicit FunctionMover(Function function) : m_function(function) {}
    ClockHandData Move(float minute) const override { return m_function(minute); }

private:
    // A plain function pointer is enough because the lambdas below capture nothing. A mover has no
    // state of its own, so several panels can share one.
    Function m_function;
};

const FunctionMover kCorrect{[](float m) { return ClockHandData{L(m), S(m)}; }};
// The order matters, since IncorrectClockMover and the task tables refer to entries by position,
// counted from 1. Positive angles run counter-clockwise, so in the last entry at minute 180 the
// long hand is at twelve and the short hand at +90 degrees, pointing to nine instead of three.
const std::array<FunctionMover, 9> kIncorrect{{
    FunctionMover{[](float m) { return ClockHandData{L(-m), S(-m)}; }},        // both hands backwards
    FunctionMover{[](float m) { return ClockHandData{L(m), L(m)}; }},          // the short hand on the long one
    FunctionMover{[](float m) { return ClockHandData{S(m), L(m)}; }},          // speeds swapped
    FunctionMover{[](float m) { return ClockHandData{L(m), S(-m)}; }},         // the short hand backwards
    FunctionMover{[](float m) { return ClockHandData{L(-m), S(m)}; }},         // the long hand backwards
    FunctionMover{[](float m) { return ClockHandData{0.0f, S(m)}; }},          // the long hand stuck at 12
    FunctionMover{[](float m) { return ClockHandData{L(m), 180.0f}; }},        // the short hand stuck at 6
    FunctionMover{[](float m) { return ClockHandData{L(m), L(m) + 180.0f}; }}, // the short hand opposite the long one
    FunctionMover{[](float m) { return ClockHandData{L(m), L(m) + 90.0f}; }},  // the short hand a quarter behind
}};
}  // namespace

const IClockMover& CorrectClockMover() { return kCorrect; }

const IClockMover& IncorrectClockMover(int number) {
    if (number < 1 || number > static_cast<int>(kIncorrect.size()))
        throw Platform::ArgumentOutOfRangeException("no wrong clock mover " + std::to_string(number));
    return kIncorrect[static_cast<size_t>(number - 1)];
}

void ClockPanel::Setup(const std::shared_ptr<Platform::Sprite>& sprite, float minute, float addMinute, const IClockMover& clockMover,
                       std::function<void()> onClick) {
    m_spriteRenderer->SetSprite(sprite);
    // Only the address is kept, so the mover must outlive the panel. The movers of this namespace
    // do, being objects of static storage.
    m_clockMover = &clockMover;
    m_isSetup = true;
    m_minute = minute;
    m_addMinute = addMinute;
    m_button->SetOnClick(std::move(onClick));
    // The mover is not asked here, so a wrong clock shows a true time until the first Update moves
    // its hands to the mover's angles.
    ClockHand::Turn(m_longHand->GetNode(), L(minute));
    ClockHand::Turn(m_shortHand->GetNode(), S(minute));
    m_clockNumbers->Setup();
}

void ClockPanel::Update() {
    // Frames can pass while the controller still awaits the face sprite, and until Setup has run
    // m_clockMover is null.
    if (!m_isSetup) return;
    // The step is added per frame, without elapsed time: at 0.5 a clock hour takes 120 frames. The
    // sum is not wrapped at twelve hours, so movers must accept minutes above 720.
    m_minute += m_addMinute;
    const ClockHandData hands = m_clockMover->Move(m_minute);
    ClockHand::Turn(m_longHand->GetNode(), hands.LongHandEulerAngleZ);
    ClockHand::Turn(m_shortHand->GetNode(), hands.ShortHandEulerAngleZ);
}

}  // namespace ClockBasic5

namespace {
// The wrong movers by task number: the easier table, then the harder one.
constexpr std::array<std::array<int, 5>, 2> kIncorrectMovers{{{2, 6, 8, 1, 4}, {9, 1, 7, 5, 3}}};
}  // namespace

struct ClockBasic5Controller::AnswerContext {
    IWorkMixScene* scene = nullptr;
    std::vector<ClockBasic5::ClockPanel*> panels;
};

// Mission 7 with task 3 reads the second table at index 2 and gives 7, the mover whose short hand
// is stuck at 6.
int ClockBasic5Controller::IncorrectMoverNumber(int missionNumber, int taskNumber) {
    if (missionNumber < 1 || missionNumber > 10) throw Platform::ArgumentOutOfRangeException("no wrong clocks for mission " + std::to_string(missionNumber));
    if (taskNumber < 1 || taskNumber > 5) throw Platform::ArgumentOutOfRangeException("no wrong clock for task number " + std::to_string(taskNumber));
    return kIncorrectMovers[missionNumber <= 5 ? 0 : 1][static_cast<size_t>(taskNumber - 1)];
}

Platform::Task<> ClockBasic5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Looked up before the await, so a mission or task number out of range fails before any sprite
    // is loaded. The reference stays valid across the await because the movers are static.
    const ClockBasic5::IClockMover& wrongMover =
        ClockBasic5::IncorrectClockMover(IncorrectMoverNumber(setupData.MissionNumber().Value(), setupData.TaskNumber()));
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    for (const auto& panel : m_clockPanels) context->panels.push_back(panel.Get());
    const int rightIndex = Sorvel::EngineRandom::Range(0, static_cast<int>(context->panels.size()));
    // Task id 1 starts at twelve o'clock; with an interval of 150, id 3 starts at minute 300, five
    // o'clock. The id sets only the start, while the task number picks the wrong mover.
    const float start = m_minuteInterval * static_cast<float>(setupData.TaskId() - 1);
    const auto faces = co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, 1);

    for (size_t i = 0; i < context->panels.size(); ++i) {
        ClockBasic5::ClockPanel* panel = context->panels[i];
        const bool isCorrect = static_cast<int>(i) == rightIndex;
        panel->Setup(faces.at(0), start, m_addMinute, isCorrect ? ClockBasic5::CorrectClockMover() : wrongMover,
                     [this, context, panel, isCorrect] { AnswerAsync(context, panel, isCorrect).Forget(); });
    }
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->panels);
}

Platform::Task<> ClockBasic5Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, ClockBasic5::ClockPanel* panel, bool isCorrect) {
    auto block = TapBlocker::Block("ClockBasic5.Answer");
    // Feedback from an earlier wrong tap may still be playing on another panel, so all panels are
    // stopped before the new verdict.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(context->panels);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    co_await ClockBasicAnswer::FinishAsync(this, *context->scene, isCorrect, panel, panel);
}

}  // namespace MyProject

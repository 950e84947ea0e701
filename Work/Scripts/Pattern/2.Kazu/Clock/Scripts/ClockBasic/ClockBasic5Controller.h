#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"

namespace MyProject {

namespace ClockBasic5 {

// Local Z degrees of the two hands, counter-clockwise positive, 0 at twelve.
struct ClockHandData {
    float LongHandEulerAngleZ = 0;
    float ShortHandEulerAngleZ = 0;
};

// How a running clock turns its hands at a clock time in minutes.
class IClockMover {
public:
    virtual ~IClockMover() = default;
    virtual ClockHandData Move(float minute) const = 0;
};

// The mover of a clock that runs as clocks do.
const IClockMover& CorrectClockMover();
// The nine wrong movers, 1 to 9: backwards, hands tied together or swapped, one hand backwards or
// stuck. ArgumentOutOfRangeException for any other number.
const IClockMover& IncorrectClockMover(int number);

// One running clock: idle until Setup, then its time grows by its step every frame.
class ClockPanel final : public Sorvel::CacheableBehaviour {
public:
    // The hands start at the right places for minute, whatever the mover.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, float minute, float addMinute, const IClockMover& clockMover,
               std::function<void()> onClick);
    void Update() override;
    float Minute() const { return m_minute; }
    ClockLongHand* LongHand() const { return m_longHand.Get(); }
    ClockShortHand* ShortHand() const { return m_shortHand.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClockNumbers> m_clockNumbers;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<ClockLongHand> m_longHand;
    Platform::Ref<ClockShortHand> m_shortHand;

private:
    bool m_isSetup = false;
    float m_minute = 0;
    float m_addMinute = 0;
    const IClockMover* m_clockMover = nullptr;

public:
    PLATFORM_FIELDS(ClockPanel, m_spriteRenderer, m_clockNumbers, m_button, m_longHand, m_shortHand)
};

}  // namespace ClockBasic5

// Two clocks run fast from the same time; on one the hands move wrongly. Tap the one that runs right.
class ClockBasic5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The wrong mover's number of a task: missions 1 to 5 take the first table, 6 to 10 the second.
    // ArgumentOutOfRangeException for a mission outside 1 to 10 or a task number outside 1 to 5.
    static int IncorrectMoverNumber(int missionNumber, int taskNumber);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<ClockBasic5::ClockPanel>> m_clockPanels;
    float m_minuteInterval = 150;  // clock minutes between the start times of successive task ids
    float m_addMinute = 0.5f;      // clock minutes a frame

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, ClockBasic5::ClockPanel* panel, bool isCorrect);

public:
    PLATFORM_FIELDS(ClockBasic5Controller, m_clockPanels, m_minuteInterval, m_addMinute)
};

}  // namespace MyProject

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockHand1Core/ClockHandDial.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Set the clock: the child turns the hands with a finger anywhere on the dial until the clock shows
// the right time; a digital read-out follows the hands. There is no wrong answer and no miss.
class ClockHand1CoreController final : public Sorvel::CacheableBehaviour {
public:
    // Ends once the screen is built, the title (the work row's, {time} and {minute} the time to set) set
    // and the touches connected; the core reports the
    // answer itself. A negative startHourRange: ArgumentOutOfRangeException.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, ClockTime correct, std::optional<int> startHourRange = std::nullopt);

    const ClockHandDial& Dial() const { return m_dial; }
    bool IsCorrect() const { return m_isCorrect; }

    Platform::Ref<Platform::TextMesh> m_targetText;  // its text holds "{0}" for the time
    Platform::Ref<Platform::TextMesh> m_timeText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_clock;
    Platform::Ref<Platform::SpriteRenderer> m_digitalClock;
    Platform::Ref<Platform::SpriteRenderer> m_shortHand;
    Platform::Ref<Platform::SpriteRenderer> m_longHand;
    Platform::Ref<ClockNumbers> m_clockNumbers;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;

protected:
    void OnDestroy() override;

private:
    void OnTouch(glm::vec2 screenPoint);
    void ShowHands(float totalMinutes);
    void ShowReading(int hour, int minute);
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    ClockTime m_correct;
    ClockHandDial m_dial;
    bool m_isCorrect = false;
    uint64_t m_startedId = 0;
    uint64_t m_movedId = 0;

public:
    PLATFORM_FIELDS(ClockHand1CoreController, m_targetText, m_timeText, m_tweenSpriteCorrect, m_clock, m_digitalClock, m_shortHand, m_longHand,
                    m_clockNumbers, m_tweenCheckmark)
};

}  // namespace MyProject

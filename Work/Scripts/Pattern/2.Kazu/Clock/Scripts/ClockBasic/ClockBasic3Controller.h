#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"

namespace MyProject {

namespace ClockBasic3 {

// A clock whose hands (and whatever it gets wrong) are drawn in its template; the work sets its face.
class ClockButton final : public Sorvel::CacheableBehaviour {
public:
    // The numerals go back to 1 to 12 in their places.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, std::function<void()> onClick);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ClockNumbers> m_clockNumbers;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(ClockButton, m_spriteRenderer, m_clockNumbers, m_button)
};

}  // namespace ClockBasic3

// A right clock beside one that is drawn wrong (one per task number); tap the right one.
class ClockBasic3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // ArgumentOutOfRangeException for a task number without a wrong clock.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClockBasic3::ClockButton> m_correctClockButton;
    std::vector<Platform::Ref<ClockBasic3::ClockButton>> m_incorrectClockButtons;
    std::vector<glm::vec2> m_localPositions;

private:
    struct AnswerContext;
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, ClockBasic3::ClockButton* button);

public:
    PLATFORM_FIELDS(ClockBasic3Controller, m_correctClockButton, m_incorrectClockButtons, m_localPositions)
};

}  // namespace MyProject

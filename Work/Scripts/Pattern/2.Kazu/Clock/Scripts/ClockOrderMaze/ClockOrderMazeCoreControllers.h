#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

namespace ClockAnalogOrderMaze {

// A cell of an analog clock order maze: speaks its time, marks its numerals red, hops and checks
// when the cursor enters.
class ClockAnalogMazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster, std::function<void()> onPlayVoice);
    const ClockTime& Time() const { return m_clockMaster; }

    Platform::Ref<ClockWithNumberSpriteRenderer> m_clockSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    ClockTime m_clockMaster;
    std::function<void()> m_onPlayVoice;

public:
    PLATFORM_FIELDS(ClockAnalogMazeCell, m_clockSpriteRenderer)
};

}  // namespace ClockAnalogOrderMaze

namespace ClockDigitalOrderMaze {

// A cell of a digital clock order maze: speaks its time, hops and checks when the cursor enters.
class ClockDigitalMazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockTime& clockMaster, std::function<void()> onPlayVoice);

    Platform::Ref<DigitalClockSpriteRenderer> m_clockSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::function<void()> m_onPlayVoice;

public:
    PLATFORM_FIELDS(ClockDigitalMazeCell, m_clockSpriteRenderer)
};

}  // namespace ClockDigitalOrderMaze

// Trace, from the start to the goal, the clocks one step apart: a work row's "steps" is one hour (whole
// or half hours) or five minutes within one hour; its "tasks" table holds the task rows of that step.
class ClockAnalogOrderMazeCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<ClockAnalogOrderMaze::ClockAnalogMazeCell> m_mazeCellSource;
    PLATFORM_FIELDS(ClockAnalogOrderMazeCoreController, m_coreController, m_mazeCellSource)
};

// The same on digital clocks; a 3 by 2 grid uses m_overrideScale, as its wide cells need.
class ClockDigitalOrderMazeCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<ClockDigitalOrderMaze::ClockDigitalMazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;
    PLATFORM_FIELDS(ClockDigitalOrderMazeCoreController, m_coreController, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject

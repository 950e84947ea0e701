#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

namespace ClockAnalogMaze {

// A cell of an analog clock maze: pops, marks its numerals red, hops and checks when the cursor enters.
class ClockAnalogMazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster);
    const ClockTime& Time() const { return m_clockMaster; }

    Platform::Ref<ClockWithNumberSpriteRenderer> m_clockSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    ClockTime m_clockMaster;

public:
    PLATFORM_FIELDS(ClockAnalogMazeCell, m_clockSpriteRenderer)
};

}  // namespace ClockAnalogMaze

namespace ClockDigitalMaze {

// A cell of a digital clock maze: pops, hops and checks when the cursor enters.
class ClockDigitalMazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster);
    const ClockTime& Time() const { return m_clockMaster; }

    Platform::Ref<DigitalClockSpriteRenderer> m_clockSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    ClockTime m_clockMaster;

public:
    PLATFORM_FIELDS(ClockDigitalMazeCell, m_clockSpriteRenderer)
};

}  // namespace ClockDigitalMaze

// The clock mazes: trace the clocks that show the asked time (or hand) from the start to the goal. A
// work row's "asks" picks the task table's kind and the title's case; its "tasks" and "grids" tables
// hold the task rows and the stored grids.
class ClockAnalogMazeCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<ClockAnalogMaze::ClockAnalogMazeCell> m_mazeCellSource;
    PLATFORM_FIELDS(ClockAnalogMazeCoreController, m_coreController, m_mazeCellSource)
};

class ClockDigitalMazeCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<ClockDigitalMaze::ClockDigitalMazeCell> m_mazeCellSource;
    PLATFORM_FIELDS(ClockDigitalMazeCoreController, m_coreController, m_mazeCellSource)
};

}  // namespace MyProject

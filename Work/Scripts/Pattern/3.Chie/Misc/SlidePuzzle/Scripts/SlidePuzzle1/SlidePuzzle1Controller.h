#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Core.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzlePhysicsScopes.h"

namespace MyProject {
class IWorkMixScene;
class WorkSlidePuzzle1PatternMaster;
}  // namespace MyProject

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

// Slide the coloured blocks along the tracks until they stand as in the sample. A pattern of the
// task's grade whose goal shape has not been shown lately; colours not used lately. The physics stands
// still from the set-up until the board is built after the play-in; the retry button builds the same
// board again. Nothing is a miss: the task ends solved. Tables "tasks" (WorkSlidePuzzle1Master) and
// "patterns" (WorkSlidePuzzle1PatternMaster).
class SlidePuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The physics step while the board is being built.
    static constexpr float kFrozenFixedTimeStep = 0.01f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;
    void Teardown() override;

    SlidePuzzle1Core* Core() const { return m_core.Get(); }
    bool IsPhysicsFrozen() const { return m_simulationModeScope != nullptr; }
    // The ids of the patterns of a grade whose goal shape is not among `used`, in table order; all of
    // the grade (and `used` emptied) when every one is.
    static std::vector<int> GetPatternIds(const std::vector<WorkSlidePuzzle1PatternMaster>& patterns, int grade, std::vector<std::string>& used);

private:
    Platform::Task<> BuildBoardAsync();
    Platform::Task<> RetryAsync();
    Platform::Task<> AnswerAsync();
    void Freeze();
    void Unfreeze();

    Platform::Ref<SlidePuzzle1Core> m_coreTemplate;
    Platform::Ref<ButtonEvent> m_retryButton;
    std::vector<CommonSpriteColorType> m_defaultColorTypes;

    Platform::Ref<SlidePuzzle1Core> m_core;
    std::unique_ptr<SetPhysicsSimulationModeScope> m_simulationModeScope;
    std::unique_ptr<SetFixedTimeStepScope> m_fixedTimeStepScope;
    IWorkMixScene* m_scene = nullptr;
    int m_grade = 0;
    std::vector<int> m_startCells;
    std::vector<int> m_correctCells;
    std::vector<CommonSpriteColorType> m_colorTypes;
    bool m_isAnswering = false;

public:
    PLATFORM_FIELDS(SlidePuzzle1Controller, m_coreTemplate, m_retryButton, m_defaultColorTypes)
};

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1

#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject {

class WorkNumberMaze1Master;
struct WorkTitleValue;

namespace NumberMaze1 {

// A number of the step maze: it reads itself aloud, turns red and pulses once when the cursor first
// enters it after the play-in, on and off the path alike.
class NumberText final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(const std::string& text, float fontSize);
    const std::string& Text() const { return m_text; }
    bool IsSetup() const { return CanHit(); }
    void SetIsSetup(bool isSetup) { SetCanHit(isSetup); }

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<TweenScaleOneShot1To1> m_tweenScaleOneShot;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::string m_text;
    PLATFORM_FIELDS_BASE(NumberText, GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase, m_numberText, m_tweenScaleOneShot)
};

// The number step maze: a generated path whose numbers rise or fall by the task's step from a drawn
// first number; the other cells show numbers that cannot pass for the next step. It rides on the
// generated-path grid maze core, which lays the roads and nodes and answers at the goal. The kind of its
// own work row: the row's "tasks" table and its title by the step's direction.
class NumberMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkNumberMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the task of the first row that cannot make a
    // traceable maze: no size or first number to draw, a size below 2 x 1 or without a scale, an
    // entrance or exit row outside a height, a step of 0, a first number below 1, or a falling step
    // whose numbers would reach 0 on a path through every cell of the largest grid.
    static void Validate(const Table& table, const std::string& tableName, size_t scaleCount);
    // The number an off-path cell shows: a path number that is neither a neighbour's number nor one
    // step from one; else one of the five numbers just below and above the path's range that passes
    // the same test and is not negative; 0 when none does.
    static int Distractor(const GridMazeData& numbers, int index, int addNumber, int startNumber, int lastNumber);
    // The row's title case for a step ("rising" or "falling") and its {step}: the step's size and voice.
    static std::string_view TitleCase(int addNumber);
    static std::vector<WorkTitleValue> TitleValues(int addNumber);
    // The row itself, or a random row of the grid for -1.
    static int DrawRow(int row, int height);

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<NumberText> m_numberTextSource;
    float m_fontSize = 11;
    // Maze scale by grid height, from one row up.
    std::vector<float> m_scales;

    PLATFORM_FIELDS(NumberMaze1Controller, m_coreController, m_numberTextSource, m_fontSize, m_scales)
};

}  // namespace NumberMaze1
}  // namespace MyProject

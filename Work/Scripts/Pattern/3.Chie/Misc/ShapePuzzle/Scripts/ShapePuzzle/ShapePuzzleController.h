#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/Common/ShapePuzzleParts.h"

namespace MyProject {
class IWorkMixScene;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::ShapePuzzle {

// A picture of shapes as shadows with its shapes loose beside it: the child drags every shape into a
// shadow of its number. The row names the folder of the puzzles (one template a pattern id, "puzzles")
// and whether each shape takes a colour of its own from m_colors ("tinted") or keeps its picture's.
// A drop on a shadow of another number is a miss; the task is answered once every shape fits.
class ShapePuzzleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of the first task without a puzzle to draw.
    static void Validate(const TaskTable& tasks, const std::string& path);
    // The puzzle template of a pattern id in the row's folder.
    static std::string PuzzlePath(const std::string& folder, int patternId);

    Platform::Ref<ShapeCard> m_shapeCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Color> m_colors;

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen);

public:
    PLATFORM_FIELDS(ShapePuzzleController, m_shapeCardSource, m_dragTutorial, m_colors)
};

}  // namespace MyProject::ShapePuzzle

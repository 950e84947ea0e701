#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/MoveHandle.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class SpriteButtonWithCheckmark;
class WorkSameMove1PatternMaster;
class WorkSameMove1SpritePatternMaster;
}  // namespace MyProject

namespace MyProject::SameMove {

// The handles of the motions, in board order.
std::vector<std::unique_ptr<IMoveHandle>> HandlesOf(const std::vector<const WorkSameMove1PatternMaster*>& motions);

// The board of the tap works: copies of a button, all showing one picture, button i moving by motion
// i. A tap on a button of the target motion is right (checkmark and hop); the task ends with the tap
// that leaves no such button unfound, and a wrong tap is a miss.
class TapBoard final {
public:
    // The copies are placed by a layout of the grid and pop in with the sequence-in.
    Platform::Task<> SetupAsync(Platform::Component* owner, IWorkMixScene* scene, SpriteButtonWithCheckmark* source, ColumnRowData grid,
                                float spacing, const WorkSameMove1SpritePatternMaster* picture,
                                std::vector<const WorkSameMove1PatternMaster*> motions, const WorkSameMove1PatternMaster* target);
    // Starts each motion on the picture inside its button: it moves while the touch area stays put.
    void StartMotions() const;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    Platform::Component* m_owner = nullptr;
    IWorkMixScene* m_scene = nullptr;
    std::vector<const WorkSameMove1PatternMaster*> m_motions;
    const WorkSameMove1PatternMaster* m_target = nullptr;
    std::vector<std::unique_ptr<IMoveHandle>> m_handles;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace MyProject::SameMove

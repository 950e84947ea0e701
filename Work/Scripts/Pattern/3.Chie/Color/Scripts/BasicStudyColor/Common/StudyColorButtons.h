#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"

namespace Platform {
class Component;
}

namespace MyProject {

class CommonSpriteColorMaster;
class IWorkMixScene;
class SpriteButtonWithCheckmark;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace BasicStudyColor {

// The colours a study task shows, by task id; ArgumentOutOfRangeException for a task id the work
// does not have. Work 2 shows one colour, works 1 and 4 a group of three.
CommonSpriteColorType Study2Color(int taskId);
std::vector<CommonSpriteColorType> Study1Colors(int taskId);
std::vector<CommonSpriteColorType> Study4Colors(int taskId);
// The colour rows in the same order; InvalidOperationException naming a colour the table lacks.
std::vector<const CommonSpriteColorMaster*> ColorRows(const std::vector<CommonSpriteColorType>& colors);

// The name voices of every colour, so a touch plays one already loaded.
Platform::Task<> LoadColorVoicesAsync(const Platform::Component* owner);

// Buttons of colours to touch once each; any touch speaks the colour's name again, and the task is
// answered after the last untouched one has been spoken to its end. No touch is ever wrong.
class TouchAll final {
public:
    TouchAll(Platform::Component* owner, const WorkMixPatternSetupData& setupData, std::vector<const CommonSpriteColorMaster*> colors);

    Platform::Task<> LoadVoicesAsync() { return LoadColorVoicesAsync(m_owner); }
    // labelFirst: the label pops before the voice starts (pictures), else after it (circles).
    Platform::Task<> TouchAsync(int index, SpriteButtonWithCheckmark* button, bool labelFirst);

    const std::vector<const CommonSpriteColorMaster*>& Colors() const { return m_colors; }
    std::vector<SpriteButtonWithCheckmark*> buttons;

private:
    Platform::Component* m_owner;
    IWorkMixScene* m_scene;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<const CommonSpriteColorMaster*> m_colors;
    CorrectIndices m_untouched;
};

}  // namespace BasicStudyColor
}  // namespace MyProject

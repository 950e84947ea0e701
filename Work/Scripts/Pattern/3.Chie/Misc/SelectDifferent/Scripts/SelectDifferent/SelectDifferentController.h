#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/Common/OddOneBoard.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace SelectDifferent {

// Choice buttons that all share a colour, a shape or a picture (the row's "property") but one; the child
// taps the odd one. Every tap says the button's name; a common one is a miss and leaves the task open.
// Tables "tasks" and "patterns": for colour and shape the counts and pattern ids of each task and the
// pairs of colours or shapes; for pictures the level and count of each task and the pictures of each level.
class SelectDifferentController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_choiceButtonSource;
    glm::vec2 m_layoutSpacing{3.6f, 3.4f};
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectDifferentController, m_choiceButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Board DrawBoard(const WorkMixPatternSetupData& setupData) const;
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Board m_board;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace SelectDifferent
}  // namespace MyProject

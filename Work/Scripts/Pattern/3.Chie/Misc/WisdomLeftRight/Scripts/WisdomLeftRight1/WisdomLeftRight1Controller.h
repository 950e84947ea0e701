#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight1/SpritePanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace WisdomLeftRight1 {

using NumberSelectOrder::DirectionType;

// A picture stands on the left or on the right; the child answers with the left or the right button.
// A wrong button says its side and is a miss; the task stays open.
class WisdomLeftRight1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Index 0 the left place, 1 the right place.
    std::vector<Platform::Ref<SpritePanel>> m_spritePanels;
    Platform::Ref<ButtonEvent> m_leftButton;
    Platform::Ref<ButtonEvent> m_rightButton;
    PLATFORM_FIELDS(WisdomLeftRight1Controller, m_spritePanels, m_leftButton, m_rightButton)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, ButtonEvent* button, DirectionType direction);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    SpritePanel* m_shown = nullptr;
};

}  // namespace WisdomLeftRight1
}  // namespace MyProject

#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

namespace MyProject {

class DragConnectComponentLine;
class IWorkMixScene;
class WorkVoicePlayer;

// Two pictures on the left, their two sound words on the right; the child draws a line from each
// picture to its word. A wrong line is one miss; the second right line answers.
class Onomatopoeia1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::SpritePanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    Platform::Task<> AnswerAsync(Particle3::IPanel* startPanel, Particle3::IPanel* endPanel, DragConnectComponentLine* line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    int m_correctCount = 0;

public:
    PLATFORM_FIELDS(Onomatopoeia1Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels, m_dragTutorial)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberSubtractUpToNineteen::NumberSubtractUpToNineteen8 {

// A formula within nineteen joined by a line to its difference, one of two number panels, over as many
// pictures as the minuend; a right line takes the subtrahend's pictures away and counts the rest. The
// kind of its row, which draws by NumberSubtractRowPicker.
class NumberSubtractUpToNineteen8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The result and one neighbour from 11 to 18, in random order.
    static std::vector<int> ChoiceNumbers(int resultNumber);

private:
    Platform::Task<> AnswerAsync(Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<Particle3::TextPanel> m_leftPanel;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    int m_spriteButtonColumn = 10;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    PLATFORM_FIELDS(NumberSubtractUpToNineteen8Controller, m_dragConnectComponent, m_leftPanel, m_rightPanels, m_spriteButtonSource, m_spriteButtonColumn,
                    m_spriteButtonLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<const WorkNumberSubtract1PatternMaster> m_problem;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    int m_rightNumber = 0;
    int m_resultNumber = 0;
    std::vector<SpriteButtonWithNumberSimple*> m_pictures;
};

}  // namespace MyProject::NumberSubtractUpToNineteen::NumberSubtractUpToNineteen8

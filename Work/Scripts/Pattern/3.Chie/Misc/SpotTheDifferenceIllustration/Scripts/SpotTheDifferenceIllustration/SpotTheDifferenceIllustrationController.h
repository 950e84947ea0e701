#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;

namespace SpotTheDifferenceIllustration {

// Two illustrations side by side that differ in one place; a tap on that place on either picture
// rings it on both, a tap elsewhere on the pictures is one miss. Tables "tasks" (the pattern ids a task
// draws from, a pattern not asked before in the scene) and "patterns" (the picture pairs and where they differ).
class SpotTheDifferenceIllustrationController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(bool isCorrect);

    IWorkMixScene* m_scene = nullptr;

    std::vector<Platform::Ref<Platform::Node>> m_spriteParents;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    std::vector<Platform::Ref<ButtonEvent>> m_correctButtons;
    std::vector<Platform::Ref<Platform::BoxCollider2D>> m_correctBoxCollider2Ds;
    std::vector<Platform::Ref<WisdomSelectPart1::RedCircleLineRenderer>> m_circleLineRenderers;
    Platform::Ref<Work::Machigaisagashi2Controller::HintController> m_hintController;
    bool m_isDebug = false;

public:
    PLATFORM_FIELDS(SpotTheDifferenceIllustrationController, m_spriteParents, m_spriteRenderers, m_incorrectButton, m_correctButtons,
                    m_correctBoxCollider2Ds, m_circleLineRenderers, m_hintController, m_isDebug)
};

}  // namespace SpotTheDifferenceIllustration
}  // namespace MyProject

#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SelectAlignmentPanels.h"

namespace MyProject {
class IWorkMixScene;
class WorkWisdomSelectAlignment1Master;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::WisdomSelectAlignment1 {

// The same pictures on two panels without a button: the panel is scaled as a whole.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(float scale, const std::vector<SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe);

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<SpritePanelSpriteRenderer> m_spriteRendererSource;

    PLATFORM_FIELDS(SpritePanel, m_scaleBase, m_spriteRendererSource)
};

// Two panels of the same pictures, placed in the same or in another order; the child answers with the
// same or the different button. Table "tasks": the picture count, grid columns and grid places of each task.
class WisdomSelectAlignment1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task: fewer than two pictures (no other order
    // exists), fewer grid places than pictures, or a width without a panel scale.
    static void Check(const MasterTableObject<WorkWisdomSelectAlignment1Master>& tasks, const std::string& tasksName, size_t scaleCount);
    // Picture i stands at place first[i] on one panel and second[i] on the other: a shuffled order, and
    // for a different pair another shuffle that differs from it somewhere.
    static std::pair<std::vector<int>, std::vector<int>> DrawArrangements(int count, bool isSame);

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);

    IWorkMixScene* m_scene = nullptr;
    std::vector<SpritePanel*> m_panels;

    Platform::Ref<SpritePanel> m_spritePanelSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    float m_spritePanelLayoutSpacing = 7.0f;
    float m_spriteLayoutSpacing = 1.8f;
    std::vector<float> m_scales;

public:
    PLATFORM_FIELDS(WisdomSelectAlignment1Controller, m_spritePanelSource, m_sameButton, m_differentButton, m_spritePanelLayoutSpacing,
                    m_spriteLayoutSpacing, m_scales)
};

}  // namespace MyProject::WisdomSelectAlignment1

#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkParticle2PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Particle::Particle11 {

// One or two pictures and their sentence as a grid of character icons, the particle's icon an empty
// box; the child drags the right one of two character cards into it.
class Particle11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Table<WorkParticle2Master> masterTable, Table<WorkParticle2PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }
    // The shown task's sentence row, cards and blank icon, for the work player.
    const WorkParticle2PatternMaster* PatternMaster() const;
    std::vector<DraggableTextCard*> Cards() const;
    DakutenHandakutenSelect2::CharacterIcon* HiddenIcon() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_iconLayoutSpacing{1.5625f, 1.5625f};
    float m_cardLayoutSpacing = 2.75f;
    float m_spriteLayoutSpacing = 0.0f;

    struct TaskState {
        std::shared_ptr<Particle2Task> task;
        int hideIndex = -1;
        std::vector<DakutenHandakutenSelect2::CharacterIcon*> characterIcons;
        std::vector<Platform::SpriteRenderer*> spriteRenderers;
        std::vector<DraggableTextCard*> cards;
    };

private:
    Table<WorkParticle2Master> m_masterTable;
    Table<WorkParticle2PatternMaster> m_patternMasterTable;
    std::shared_ptr<TaskState> m_state;

public:
    PLATFORM_FIELDS(Particle11Controller, m_spriteRendererSource, m_tweenSpriteCorrect, m_characterIconSource, m_characterCardSource, m_dragTutorial,
                    m_iconLayoutSpacing, m_cardLayoutSpacing, m_spriteLayoutSpacing)
};

}  // namespace MyProject::Particle::Particle11

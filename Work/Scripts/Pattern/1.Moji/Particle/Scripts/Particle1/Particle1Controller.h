#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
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
class WorkParticle1PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Particle1 {

// A picture and its sentence in two rows of character icons, the particle's icon an empty box; the
// child drags the right one of two character cards into it.
class Particle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Particle::Table<WorkParticle1Master> masterTable, Particle::Table<WorkParticle1PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }
    // The shown task's sentence row and cards, for the work player.
    const WorkParticle1PatternMaster* PatternMaster() const;
    std::vector<DraggableTextCard*> Cards() const;
    // The blank icon.
    DakutenHandakutenSelect2::CharacterIcon* HiddenIcon() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::Node> m_topCharacterIconParent;
    Platform::Ref<Platform::Node> m_bottomCharacterIconParent;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 2.25f;
    float m_cardLayoutSpacing = 2.75f;

    // What one task's callbacks keep.
    struct TaskState {
        std::shared_ptr<Particle::Particle1Task> task;
        int hideIndex = -1;
        std::vector<DakutenHandakutenSelect2::CharacterIcon*> topCharacterIcons;
        std::vector<DakutenHandakutenSelect2::CharacterIcon*> bottomCharacterIcons;
        std::vector<DraggableTextCard*> cards;
    };

private:
    Particle::Table<WorkParticle1Master> m_masterTable;
    Particle::Table<WorkParticle1PatternMaster> m_patternMasterTable;
    std::shared_ptr<TaskState> m_state;

public:
    PLATFORM_FIELDS(Particle1Controller, m_spriteRenderer, m_spriteButton, m_tweenSpriteCorrect, m_topCharacterIconParent,
                    m_bottomCharacterIconParent, m_characterIconSource, m_characterCardSource, m_dragTutorial, m_iconLayoutSpacing,
                    m_cardLayoutSpacing)
};

}  // namespace MyProject::Particle1

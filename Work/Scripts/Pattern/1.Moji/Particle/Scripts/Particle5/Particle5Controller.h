#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle5 {

// A picture and its two-line sentence with the particle as an aqua circle; the child writes the
// particle by hand, told apart from the row's wrong particle. The canvas judges and ends the task.
class Particle5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Particle::Table<WorkParticle1Master> masterTable, Particle::Table<WorkParticle1PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_sampleText;

    struct TaskState {
        std::shared_ptr<Particle::Particle1Task> task;
        std::string correctCharacter;
        int hideIndex = -1;
    };

private:
    Particle::Table<WorkParticle1Master> m_masterTable;
    Particle::Table<WorkParticle1PatternMaster> m_patternMasterTable;

public:
    PLATFORM_FIELDS(Particle5Controller, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_tweenSpriteCorrect, m_spriteRenderer,
                    m_spriteButton, m_defaultNameText, m_correctNameText, m_nameButton, m_sampleText)
};

}  // namespace MyProject::Particle5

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
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle::Particle15 {

// One or two pictures and their sentence with one character of the particle as an aqua circle; the
// child writes that character by hand, told apart from one of the row's wrong particles. The canvas
// judges and ends the task.
class Particle15Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Table<WorkParticle2Master> masterTable, Table<WorkParticle2PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_defaultNameText;
    Platform::Ref<Platform::TextMesh> m_correctNameText;
    Platform::Ref<ButtonEvent> m_nameButton;
    Platform::Ref<Platform::TextMesh> m_sampleText;
    float m_spriteLayoutSpacing = 0.0f;

    struct TaskState {
        std::shared_ptr<Particle2Task> task;
        std::string correctCharacter;
        int hideIndex = -1;
        std::vector<Platform::SpriteRenderer*> spriteRenderers;
    };

private:
    Table<WorkParticle2Master> m_masterTable;
    Table<WorkParticle2PatternMaster> m_patternMasterTable;

public:
    PLATFORM_FIELDS(Particle15Controller, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_spriteRendererSource, m_defaultNameText,
                    m_correctNameText, m_nameButton, m_sampleText, m_spriteLayoutSpacing)
};

}  // namespace MyProject::Particle::Particle15

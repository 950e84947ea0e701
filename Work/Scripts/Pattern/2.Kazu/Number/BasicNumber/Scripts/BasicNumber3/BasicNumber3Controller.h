#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/BasicNumber3Parts.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/PhysicsSpriteNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumber3/PhysicsSprites.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::BasicNumber3 {

// A box of tumbling objects whose number the child makes equal to the target with an add and a remove
// button; reached, the objects are numbered left to right and the task ends. Nothing counts as a miss.
// The row's table "tasks" gives the start and target counts, its "target_voices" the title's reading of
// each target (index target - 1); the title names the object ({name}) and the target ({target}).
class BasicNumber3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CurrentCount() const { return m_currentCount; }
    int TargetCount() const { return m_targetCount; }
    PhysicsSprites* Sprites() const { return m_physicsSprites.Get(); }
    PhysicsSpriteNumbers* SpriteNumbers() const { return m_physicsSpriteNumbers.Get(); }

private:
    void Add();
    void Remove();
    Platform::Task<> ChangedAsync();

    Platform::Ref<Platform::TextMesh> m_currentCountText;
    Platform::Ref<TweenJumpOneShot> m_currentCountTextTween;
    Platform::Ref<AddRemoveButton> m_addButton;
    Platform::Ref<AddRemoveButton> m_removeButton;
    Platform::Ref<PhysicsSprites> m_physicsSprites;
    Platform::Ref<PhysicsSpriteNumbers> m_physicsSpriteNumbers;
    Platform::Ref<TargetCountComponent> m_targetCountComponent;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Padding m_initialPadding;
    Padding m_addRemovePadding;
    float m_answerInterval = 3.0f;
    int m_maxCount = 10;

    IWorkMixScene* m_scene = nullptr;
    int m_currentCount = 0;
    int m_targetCount = 0;

public:
    PLATFORM_FIELDS(BasicNumber3Controller, m_currentCountText, m_currentCountTextTween, m_addButton, m_removeButton, m_physicsSprites,
                    m_physicsSpriteNumbers, m_targetCountComponent, m_correctPlayers, m_initialPadding, m_addRemovePadding, m_answerInterval,
                    m_maxCount)
};

}  // namespace MyProject::BasicNumber3

#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle {

// Pictures and sentences of one-kana particles joined by lines. The row's "lines" is how many right
// lines end the task: 1, one picture against its sentence and the same with the wrong particle; 2, two
// pictures of two sentences with the same particle against those sentences in another order.
class ParticleConnectController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Table<WorkParticle1Master> masterTable, Table<WorkParticle1PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::SpritePanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    // The hint, on task 1 only, from the picture's dot to the dot of the sentence that belongs to it.
    void ShowHintFrom(const WorkMixPatternSetupData& setupData, Particle3::SpritePanel* picture);

    Table<WorkParticle1Master> m_masterTable;
    Table<WorkParticle1PatternMaster> m_patternMasterTable;

public:
    PLATFORM_FIELDS(ParticleConnectController, m_dragConnectComponent, m_leftPanels, m_rightPanels, m_dragTutorial)
};

}  // namespace MyProject::Particle

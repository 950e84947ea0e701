#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName2/CompareNameSpritePanel.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;
class WorkWisdomCompareName2Master;

namespace WisdomCompareName2 {

// One or two pictures on top, two below; the child draws a line from each top picture to the bottom one
// whose name has the same character at the asked place. A wrong line is a miss; the task ends when every
// top picture is joined.
class WisdomCompareName2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkWisdomCompareName2Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of the first row the screen could not play:
    // a Count other than 1 or 2, fewer than two different characters, or a character without two
    // pictures at an asked place.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<CompareNameSpritePanel>> m_spritePanels1;
    std::vector<Platform::Ref<CompareNameSpritePanel>> m_spritePanels2;
    PLATFORM_FIELDS(WisdomCompareName2Controller, m_dragConnectComponent, m_spritePanels1, m_spritePanels2)

private:
    void Speak(CompareNameSpritePanel* panel);
    Platform::Task<> AnswerAsync(CompareNameSpritePanel* start, CompareNameSpritePanel* end, DragConnectComponentLine* line, bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<CompareNameSpritePanel*> m_panels;
    // The panels with a picture: a hidden one has no label to pop.
    std::vector<CompareNameSpritePanel*> m_shownPanels;
    int m_total = 0;
    int m_joined = 0;
};

}  // namespace WisdomCompareName2
}  // namespace MyProject

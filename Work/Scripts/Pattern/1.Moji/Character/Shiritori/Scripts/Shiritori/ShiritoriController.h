#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/TopPanel.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkShiritoriMaster;
class WorkVoicePlayer;

namespace Shiritori {

// Three pictures of a word chain, one of them hidden; the child drags the one of three cards that
// completes the chain onto the hidden place. A wrong card on the place is a miss.
class ShiritoriController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task whose names the catalogue lacks,
    // whose three names do not chain, or whose wrong card would complete the chain too.
    static void Validate(const MasterTableObject<WorkShiritoriMaster>& table, const std::string& tableName);

    const WorkShiritoriMaster* Task() const { return m_master; }
    // In their row order, left to right.
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }
    const std::vector<const CommonSpriteMaster*>& CardPictures() const { return m_cardRecords; }
    const CommonSpriteMaster* RightPicture() const { return m_correctRecord; }
    TopPanel* EmptyPanel() const { return m_emptyPanel; }

    std::vector<Platform::Ref<TopPanel>> m_topPanels;
    Platform::Ref<DraggableSpriteCard> m_draggableObjectSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 0.0f;

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    bool m_isAnswer = false;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkShiritoriMaster* m_master = nullptr;
    std::vector<DraggableSpriteCard*> m_cards;
    TopPanel* m_emptyPanel = nullptr;
    std::vector<const CommonSpriteMaster*> m_topRecords;
    std::vector<const CommonSpriteMaster*> m_cardRecords;
    const CommonSpriteMaster* m_correctRecord = nullptr;

public:
    PLATFORM_FIELDS(ShiritoriController, m_topPanels, m_draggableObjectSource, m_dragTutorial, m_layoutSpacing)
};

}  // namespace Shiritori
}  // namespace MyProject

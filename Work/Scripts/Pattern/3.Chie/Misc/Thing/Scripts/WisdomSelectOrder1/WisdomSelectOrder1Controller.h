#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectOrder1/WisdomSelectOrder1Parts.h"

namespace MyProject {

class CommonSpriteMaster;
class DropComponent;
class IWorkMixScene;
class WorkWisdomSelectOrder1Master;
class WorkWisdomSelectOrder1PatternMaster;

namespace WisdomSelectOrder1 {

// A row of pictures repeating a short group, some of them hidden behind empty slots; the child drags a
// card into each slot (one card is too many), then the groups are marked and hop one after another.
class WisdomSelectOrder1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkWisdomSelectOrder1Master>;
    using SetTable = MasterTableObject<WorkWisdomSelectOrder1PatternMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The length of one group by group mark: 2, 2, 2, 3, 4. ArgumentOutOfRangeException for another.
    static int GroupLength(int groupMarkIndex);
    // The places to hide: for hideCount different numbers of the pattern, one place each among the
    // places between the first and the last that show it, chosen at random.
    static std::vector<int> HiddenPositions(const std::vector<int>& pattern, int hideCount);
    // InvalidOperationException naming the table and task of the first row whose group mark is outside
    // 0 to 4, whose pattern is shorter than 6 or longer than the spacings allow, holds a number outside
    // 1 to its largest or one that never stands inside the row, hides none or more numbers than it
    // has, or has no picture set of its size class with pictures enough that the catalogue holds.
    static void Validate(const Table& tasks, const SetTable& sets, size_t spacingCount, const std::string& tableName);

    const std::vector<IconPanel*>& Panels() const { return m_iconPanels; }
    // The picture of each place, by place.
    const Pictures& PanelPictures() const { return m_panelPictures; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_iconCards; }
    // The picture of each card, in card order.
    const Pictures& CardPictures() const { return m_cardPictures; }

    Platform::Ref<IconPanel> m_iconPanelSource;
    std::vector<Platform::Ref<GroupMark>> m_groupMarks;
    Platform::Ref<DraggableSpriteCard> m_iconCardSource;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    // Entry k: the distance between place centres in a row of k + 6 places.
    std::vector<float> m_iconPanelLayoutSpacings;
    float m_iconCardLayoutSpacing = 2.5f;
    PLATFORM_FIELDS(WisdomSelectOrder1Controller, m_iconPanelSource, m_groupMarks, m_iconCardSource, m_tweenCorrect, m_iconPanelLayoutSpacings,
                    m_iconCardLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(DropComponent* dropComponent, DraggableSpriteCard* iconCard);
    int PanelIndexOf(const DropComponent* dropComponent) const;

    const WorkWisdomSelectOrder1Master* m_master = nullptr;
    int m_hideCount = 0;
    int m_correctCount = 0;
    Pictures m_panelPictures;
    Pictures m_cardPictures;
    std::vector<IconPanel*> m_iconPanels;
    std::vector<DraggableSpriteCard*> m_iconCards;
    std::vector<DraggableSpriteCard*> m_correctIconCards;
    GroupMark* m_groupMark = nullptr;
    IWorkMixScene* m_scene = nullptr;
};

}  // namespace WisdomSelectOrder1

}  // namespace MyProject

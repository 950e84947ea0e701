#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class WorkWisdomSamePosition1Master;
}  // namespace MyProject

namespace MyProject::WisdomSamePosition1 {

// One cell of the empty box; its template carries the cell's drop target.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    PLATFORM_FIELDS(SpritePanel)
};

}  // namespace MyProject::WisdomSamePosition1

namespace MyProject::WisdomSamePosition2 {

// One cell of the sample box: its cookie or nothing.
class SampleSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, float scale);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

    PLATFORM_FIELDS(SampleSpritePanel, m_spriteRenderer)
};

// A sample box with cookies in some cells of a grid and an empty box of the same grid; the child drags
// each cookie card into the cell matching its cookie's cell in the sample. Table "tasks": the grid and
// the number of cookies.
class WisdomSamePosition2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The size index of a grid: 4, 9 and 16 cells give 0, 1 and 2; any other count is
    // ArgumentOutOfRangeException.
    static int SizeIndex(int cellCount);
    // InvalidOperationException naming the table and task: a grid of other than 4, 9 or 16 cells, or a
    // cookie count outside 1 to the cells.
    static void Check(const MasterTableObject<WorkWisdomSamePosition1Master>& tasks, const std::string& tasksName);

private:
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_cells;
    std::vector<SampleSpritePanel*> m_sampleSpritePanels;
    std::vector<WisdomSamePosition1::SpritePanel*> m_spritePanels;
    std::vector<DraggableSpriteCard*> m_spriteCards;
    int m_placedCount = 0;

    Platform::Ref<SampleSpritePanel> m_sampleSpritePanelSource;
    Platform::Ref<WisdomSamePosition1::SpritePanel> m_spritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_boxSpriteRenderers;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_boxSprites;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_cookieSprites;
    std::vector<float> m_spritePanelLayoutSpacings;
    std::vector<float> m_spriteCardLayoutSpacings;
    std::vector<float> m_scales;

public:
    PLATFORM_FIELDS(WisdomSamePosition2Controller, m_sampleSpritePanelSource, m_spritePanelSource, m_spriteCardSource, m_dragTutorial,
                    m_tweenCheckmark, m_boxSpriteRenderers, m_boxSprites, m_cookieSprites, m_spritePanelLayoutSpacings,
                    m_spriteCardLayoutSpacings, m_scales)
};

}  // namespace MyProject::WisdomSamePosition2

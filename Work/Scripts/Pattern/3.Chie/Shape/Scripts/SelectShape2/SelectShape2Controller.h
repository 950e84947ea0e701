#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapePanel.h"

namespace MyProject {
class ShapeSpriteMaster;
class WorkSelectShape1Master;
namespace SelectShape {
struct RowNeeds;
}
}  // namespace MyProject

namespace MyProject::SelectShape2 {

// Panels showing pictures and cards of the same pictures; the child puts every card on a panel of its
// shape (any picture of it). A card dropped on another shape is one miss and goes back.
class SelectShape2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's whole shape list shuffled (the first count shown) and one different picture per shape.
    struct Draw {
        int count = 0;
        std::vector<ShapeType> shapes;
        std::vector<const ShapeSpriteMaster*> pictures;
    };
    static Draw DrawTask(const WorkSelectShape1Master& row);
    static SelectShape::RowNeeds Needs(int maxPairs);

    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<SelectShape::ShapePanel> m_shapePanelSource;
    Platform::Ref<DraggableSpriteCard> m_shapeCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{3, 1};
    // Layouts whose places would let panels and cards meet.
    std::vector<std::string> m_excludeLayoutNames;

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, int index, DraggableSpriteCard* card);

public:
    PLATFORM_FIELDS(SelectShape2Controller, m_baseSpriteRenderer, m_tweenCheckmark, m_shapePanelSource, m_shapeCardSource, m_dragTutorial, m_layoutSpacing,
                    m_maxColumnRowData, m_excludeLayoutNames)
};

}  // namespace MyProject::SelectShape2

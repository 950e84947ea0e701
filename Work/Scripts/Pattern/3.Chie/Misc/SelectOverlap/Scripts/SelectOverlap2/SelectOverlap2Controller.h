#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class ColumnRowData;
class ShapeSpriteMaster;
class WorkSelectOverlap2Master;
class WorkVoicePlayer;
struct WorkTitleValue;
}  // namespace MyProject

namespace MyProject::SelectOverlap2 {

// The title names one to five shapes in an order; the child drags the shape cards one after another
// onto one place, in that order, so that they pile up. A card of another shape is one miss and goes
// back; the task ends when the last shape lies on the pile.
class SelectOverlap2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int kShapeCount = 5;

    // Refuses, naming path and the task, a row with a count outside 1 to 5 or without a card layout
    // within the grid (the exclusions left out), or whose pictures miss a shape the order may ask.
    static void Check(const std::string& path, std::span<const WorkSelectOverlap2Master> tasks, const ColumnRowData& grid,
                      const std::vector<std::string>& excludeLayoutNames);
    // The title's {order}: each shape's name in the row's form for one shape ("shape", holding
    // {shape}), joined, read by the shapes' voices in order.
    static WorkTitleValue OrderValue(const std::string& shapeForm, std::span<const ShapeType> order);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ShapeType>& ShapeTypes() const { return m_shapeTypes; }
    const std::vector<DraggableSpriteCard*>& PlacedCards() const { return m_placedCards; }
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{3, 2};
    // Layouts whose places read badly as a row of cards.
    std::vector<std::string> m_excludeLayoutNames;

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* spriteCard);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<ShapeType> m_shapeTypes;
    int m_totalCount = 0;
    int m_currentIndex = 0;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<DraggableSpriteCard*> m_placedCards;
    std::vector<DropComponent*> m_dropComponents;

public:
    PLATFORM_FIELDS(SelectOverlap2Controller, m_dropComponent, m_spriteCardSource, m_dragTutorial, m_tweenCheckmark, m_layoutSpacing, m_maxColumnRowData,
                    m_excludeLayoutNames)
};

}  // namespace MyProject::SelectOverlap2

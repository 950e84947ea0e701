#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class ChieShapeMaster;
class IWorkMixScene;
class ShapeSpriteMaster;
class WorkShapeSortPuzzle1Master;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::ShapeSortPuzzle::ShapeSortPuzzle1 {

// Three labels in a row, each a shape's plain picture and name; under them the pictures of those
// shapes on cards, one neighbouring pair exchanged. The child slides the cards until each stands
// under its shape's label. A wrong order is no miss: the cards glide back into their places.
class ShapeSortPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr size_t SHAPE_COUNT = 3;
    using Tasks = MasterTableObject<WorkShapeSortPuzzle1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException naming the table and the first task that has not three shapes, each with a
    // picture, of at least two kinds (one shape three times could never be out of order).
    static void CheckRows(const Tasks& tasks, const std::string& tasksName);
    // The pictures a shape's card may show: its plain pictures, in table order.
    static std::vector<const ShapeSpriteMaster*> Pictures(ShapeType shapeType);
    // Whether the cards in their places' order show the pictures in the labels' order.
    bool IsSolved() const;

    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }
    const std::vector<const ShapeSpriteMaster*>& CardPictures() const { return m_pictures; }
    const std::vector<const ChieShapeMaster*>& Shapes() const { return m_shapes; }
    // Place k of the start showed card order[k].
    const std::vector<int>& StartOrder() const { return m_order; }

    Platform::Ref<Platform::SpriteRenderer> m_colorTextSource;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // The labels' plain shape pictures: shape-picture ids in shape id order.
    std::vector<int> m_shapeSpriteIds;
    float m_layoutSpacing = 3.0f;

private:
    void OnDrag(SortPuzzle::NumberCard* card);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<const ChieShapeMaster*> m_shapes;
    std::vector<const ShapeSpriteMaster*> m_pictures;  // card j shows picture j, the picture of shape j
    std::vector<int> m_order;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(ShapeSortPuzzle1Controller, m_colorTextSource, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_dragTutorial,
                    m_shapeSpriteIds, m_layoutSpacing)
};

}  // namespace MyProject::ShapeSortPuzzle::ShapeSortPuzzle1

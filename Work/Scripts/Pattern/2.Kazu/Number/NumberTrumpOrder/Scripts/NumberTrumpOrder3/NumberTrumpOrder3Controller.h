#pragma once
#include <memory>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;
}  // namespace MyProject

namespace MyProject::NumberTrumpOrder::NumberTrumpOrder3 {

// The cards of one suit in one shuffled row over coloured bases joined by arrows; the child slides
// cards sideways, the others making way. A release with the row in order (small to large, or large to
// small by the task's IsLarge) ends the task; any other release costs nothing.
class NumberTrumpOrder3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Card i stands for the i-th number of the order.
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }
    const std::vector<int>& Order() const { return m_order; }

    Platform::Ref<Platform::Node> m_smallHeader;
    Platform::Ref<Platform::Node> m_largeHeader;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<SetColorComponent> m_baseTransformSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 2.6f;
    // One per base: a row holds at most as many cards as there are colours.
    std::vector<CommonSpriteColorType> m_colorTypes;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_order;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(NumberTrumpOrder3Controller, m_smallHeader, m_largeHeader, m_numberCardSource, m_baseTransformSource, m_arrowSpriteRendererSource,
                    m_tweenCheckmark, m_dragTutorial, m_layoutSpacing, m_colorTypes)
};

}  // namespace MyProject::NumberTrumpOrder::NumberTrumpOrder3

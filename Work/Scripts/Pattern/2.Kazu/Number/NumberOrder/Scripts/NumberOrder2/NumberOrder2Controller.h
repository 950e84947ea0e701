#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberOrder::NumberOrder2 {

// Coloured number cards in mixed order are slid sideways until they rise from left to right. Its cards
// are the sort puzzles' sliding card (SortPuzzle::NumberCard). A release that leaves the row out of order
// is no miss; equal numbers may stand either way round.
class NumberOrder2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Whether the cards, by their places, show numbers that never fall from left to right.
    static bool IsInOrder(const std::vector<int>& numbersByPlace);

    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_cards; }
    const std::vector<int>& Numbers() const { return m_numbers; }

private:
    Platform::Task<> AnswerAsync();
    std::vector<int> NumbersByPlace() const;

    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::Node> m_smallText;
    Platform::Ref<Platform::Node> m_largeText;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_layoutSpacing = 2.6f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberOrder2Controller, m_numberCardSource, m_smallText, m_largeText, m_arrowSpriteRendererSource, m_tweenCheckmark, m_layoutSpacing,
                    m_colorTypes)

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_numbers;
    std::vector<SortPuzzle::NumberCard*> m_cards;
    std::vector<glm::vec3> m_layoutPositions;
};

}  // namespace MyProject::NumberOrder::NumberOrder2

#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"

// The pieces of the arrow-order screen. Their short names are other screens' too, so each is registered
// with the work's prefix (WisdomArrowOrder1ArrowPanel, ...).
namespace MyProject::WisdomArrowOrder1 {

// One numbered move of the route's column.
class ArrowPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, NumberSelectOrder::DirectionType directionType);
    // The move being walked: a pulse, and its arrow turns red. A right answer shows the panel's correct look
    // (its correct players).
    void PlayWalked();
    const std::string& Arrow() const { return m_arrowText->text(); }

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<Platform::TextMesh> m_arrowText;
    PLATFORM_FIELDS(ArrowPanel, m_numberText, m_arrowText)
};

// A square of the board: tapped as the answer; on the walk it shows the move made from it.
class BoardSquare final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::function<void()> onClick);
    void Play(NumberSelectOrder::DirectionType directionType);
    void PlayStar();

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_star;
    Platform::Ref<Platform::TextMesh> m_arrowText;
    PLATFORM_FIELDS(BoardSquare, m_button, m_star, m_arrowText)
};

// The picture that walks the route.
class TargetSprite final : public Sorvel::CacheableBehaviour {
public:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(TargetSprite, m_spriteRenderer)
};

// The walk shown once the right square is tapped: the picture steps square by square, each arrow lighting up.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(std::vector<BoardSquare*> route, std::vector<ArrowPanel*> arrowPanels,
                               std::vector<NumberSelectOrder::DirectionType> moves);

    Platform::Ref<TargetSprite> m_targetSprite;
    float m_moveDuration = 0.4f;
    PLATFORM_FIELDS(TweenCorrect, m_targetSprite, m_moveDuration)
};

}  // namespace MyProject::WisdomArrowOrder1

#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"

namespace MyProject::NumberSelectOrderSmall1 {

// One number with as many dots, in the row's colour.
class NumberCard final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, const Platform::Color& color);
    int Number() const { return m_number; }

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;

private:
    int m_number = 0;

public:
    PLATFORM_FIELDS(NumberCard, m_numberText, m_numberDotLayout)
};

// One tappable row of number cards joined by arrows.
class NumberPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const std::vector<int>& numbers, const Platform::Color& color, std::function<void()> onClick);
    // Every card of the row hops, or shakes.
    void PlayAnswer(bool isAnswer);
    // The node holding the cards and arrows, scaled in with the task.
    SetLocalScaleComponent* Parent() const { return m_parent.Get(); }
    const std::vector<NumberCard*>& Cards() const { return m_numberCards; }
    ButtonEvent* AnswerButton() const { return m_answerButton.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_base;
    Platform::Ref<NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSource;
    Platform::Ref<SetLocalScaleComponent> m_parent;
    Platform::Ref<ButtonEvent> m_answerButton;
    float m_layoutSpacing = 2.0f;

private:
    std::vector<NumberCard*> m_numberCards;

public:
    PLATFORM_FIELDS(NumberPanel, m_base, m_numberCardSource, m_arrowSource, m_parent, m_answerButton, m_layoutSpacing)
};

}  // namespace MyProject::NumberSelectOrderSmall1

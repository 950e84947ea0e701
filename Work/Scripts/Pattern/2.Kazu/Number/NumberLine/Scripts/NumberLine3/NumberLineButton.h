#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::NumberLine::NumberLine3 {

// One tappable number line: labels over tick marks on an underline, one button over the whole row.
class NumberLineButton final : public Sorvel::CacheableBehaviour {
public:
    // Label i shows numbers[i]; onClick is the row's only tap action.
    void Setup(int count, const std::vector<int>& numbers, std::function<void()> onClick);

    const std::vector<Platform::TextMesh*>& Labels() const { return m_labels; }

private:
    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<Platform::SpriteRenderer> m_underline;
    Platform::Ref<ButtonEvent> m_button;
    float m_layoutSpacing = 1.5f;
    float m_underlineSizeOffset = 0.0625f;
    PLATFORM_FIELDS(NumberLineButton, m_numberTextSource, m_numberLineSource, m_underline, m_button, m_layoutSpacing, m_underlineSizeOffset)

    std::vector<Platform::TextMesh*> m_labels;
};

}  // namespace MyProject::NumberLine::NumberLine3

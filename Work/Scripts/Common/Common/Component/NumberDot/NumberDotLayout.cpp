/*
 * Shows a quantity as copies of a template dot placed in centred rows. Setup destroys the previous
 * copies, decides whether the block is visible, then makes and places the new ones; SetColor and
 * Dots work on whatever the last Setup left alive. A colour is not remembered, so it has to be set
 * again after each Setup.
 */
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include <algorithm>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDot.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberDot, NumberDot);
PLATFORM_REGISTER_COMPONENT(NumberDotLayout, NumberDotLayout);

glm::vec2 NumberDotLayout::DotPosition(int index, int count, float interval) {
    constexpr int kRow = 5;
    // A count below five narrows the row so that it stays centred. The count must be at least 1,
    // since r is a divisor; Setup returns earlier for less.
    const int r = std::min(count, kRow);
    const float d = interval;
    // For 7 dots at interval 1, dot 0 sits at (-2, 0.5) and dot 6, the second of the lower row, at
    // (-1, -0.5).
    const float x = d * static_cast<float>(index % r) - static_cast<float>(r - 1) * 0.5f * d;
    const float y = static_cast<float>((count - 1) / kRow) * 0.5f * d - d * static_cast<float>(index / r);
    return {x, y};
}

void NumberDotLayout::Setup(int count) {
    for (const auto& dot : m_dots) {
        if (auto* live = dot.Get()) Platform::Destroy(live->GetNode());
    }
    m_dots.clear();
    const bool shown = count <= m_maxCount;
    GetNode()->SetActive(shown);
    // A count of 0 leaves the block active but empty, and needs no template.
    if (!shown || count < 1) return;
    NumberDot* source = m_numberDotSource.Get();
    if (!source) throw Platform::NullReferenceException("no dot template on " + GetNode()->Name());
    auto copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, count);
    for (int i = 0; i < count; ++i) {
        m_dots.emplace_back(copies[static_cast<size_t>(i)]);
        Platform::Node* node = copies[static_cast<size_t>(i)]->GetNode();
        const glm::vec2 p = DotPosition(i, count, m_interval);
        node->SetLocalPosition({p.x, p.y, node->LocalPosition().z});
    }
}

std::vector<NumberDot*> NumberDotLayout::Dots() const {
    std::vector<NumberDot*> dots;
    for (const auto& dot : m_dots) {
        // Dots destroyed elsewhere since Setup are left out.
        if (auto* live = dot.Get()) dots.push_back(live);
    }
    return dots;
}

void NumberDotLayout::SetColor(const Platform::Color& color) {
    for (auto* dot : Dots()) SetColorComponentExtensionMethods::SetColor2(dot, color);
}

namespace NumberDotLayoutExtensionMethods {
void SetupIfNotNull(NumberDotLayout* layout, int count) {
    if (!Platform::IsNull(layout)) layout->Setup(count);
}
}  // namespace NumberDotLayoutExtensionMethods

}  // namespace MyProject

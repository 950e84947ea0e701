/*
 * Sets items side by side in one row centred on local x 0. The text and sprite entry points each
 * gather nodes and widths from their own components, then hand both to the one layout routine,
 * which alone moves anything. Forms that take a single spacing first spread it into one value per
 * gap. Null items throw before the row they belong to has moved.
 */
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

namespace RowAligner {
// Expects one width per node, in the same order, and treats each node's x as the middle of its
// item. Surplus spacings are ignored.
void Align(std::span<Platform::Node* const> nodes, std::span<const float> widths, std::span<const float> spacings) {
    if (nodes.empty()) throw Platform::ArgumentException("a row needs at least one item");
    if (spacings.size() + 1 < nodes.size()) throw Platform::ArgumentException("one spacing per gap");
    std::vector<float> xs(nodes.size());
    // The starting x cancels out in the shift below, so where the row stood before does not affect
    // where it ends up.
    xs[0] = nodes[0]->LocalPosition().x;
    // Widths 2 and 4 with spacing 1, starting at x 0, give centres 0 and 4. The row then spans -1
    // to 6, the shift is -2.5, and the centres end at -2.5 and 1.5.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) xs[i + 1] = xs[i] + widths[i] / 2 + widths[i + 1] / 2 + spacings[i];
    const float left = xs.front() - widths.front() / 2;
    const float right = xs.back() + widths.back() / 2;
    const float shift = -(left + right) / 2;
    for (size_t i = 0; i < nodes.size(); ++i) {
        glm::vec3 p = nodes[i]->LocalPosition();
        p.x = xs[i] + shift;
        nodes[i]->SetLocalPosition(p);
    }
}
}  // namespace RowAligner

namespace {
template <class C>
std::vector<Platform::Node*> NodesOf(const std::vector<C*>& items) {
    std::vector<Platform::Node*> nodes;
    for (C* item : items) {
        if (!item) throw Platform::NullReferenceException();
        nodes.push_back(item->GetNode());
    }
    return nodes;
}
std::vector<float> PreferredWidths(const std::vector<Platform::TextBase*>& texts) {
    std::vector<float> widths;
    for (Platform::TextBase* t : texts) widths.push_back(Sorvel::TextExtensionMethods::GetPreferredSize(t).x);
    return widths;
}
}  // namespace

void Text_TextAlignner::Align(const std::vector<Platform::TextBase*>& texts, const std::vector<float>& layoutSpacings) {
    std::vector<Platform::Node*> nodes;
    for (Platform::TextBase* t : texts) {
        // The cast gives null both for a null text and for one that is not a component, so either
        // throws here, before any width is measured.
        auto* component = dynamic_cast<Platform::Component*>(t);
        if (!component) throw Platform::NullReferenceException();
        nodes.push_back(component->GetNode());
    }
    RowAligner::Align(nodes, PreferredWidths(texts), layoutSpacings);
}

void Text_TextAlignner::Align(const std::vector<Platform::TextBase*>& texts, float layoutSpacing) {
    // The empty case is split off because size() - 1 would wrap to a huge count. An empty list
    // still ends in the ArgumentException of the layout routine.
    Align(texts, std::vector<float>(texts.empty() ? 0 : texts.size() - 1, layoutSpacing));
}

void Text_TextAlignner::Align(const std::vector<std::vector<Platform::TextBase*>>& rows, float layoutSpacing) {
    // Each row is centred by itself. A row that throws leaves the earlier rows already moved.
    for (const auto& row : rows) Align(row, layoutSpacing);
}

void SpriteRendererAlignner::AlignDelay(const std::vector<Platform::SpriteRenderer*>& spriteRenderers, float layoutSpacing) {
    std::vector<float> widths;
    for (Platform::SpriteRenderer* r : spriteRenderers) {
        if (!r) throw Platform::NullReferenceException();
        widths.push_back(r->bounds().size().x);
    }
    RowAligner::Align(NodesOf(spriteRenderers), widths, std::vector<float>(widths.empty() ? 0 : widths.size() - 1, layoutSpacing));
}

}  // namespace MyProject

#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

namespace RowAligner {
namespace {
void Place(std::span<Platform::Node* const> nodes, const std::vector<float>& xs, float shift) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        glm::vec3 p = nodes[i]->LocalPosition();
        p.x = xs[i] + shift;
        nodes[i]->SetLocalPosition(p);
    }
}
void NeedOne(std::span<Platform::Node* const> nodes) {
    if (nodes.empty()) throw Platform::ArgumentException("a row needs at least one item");
}
}  // namespace

void AlignOld(std::span<Platform::Node* const> nodes, std::span<const float> widths, float spacing) {
    NeedOne(nodes);
    std::vector<float> xs(nodes.size());
    xs[0] = nodes[0]->LocalPosition().x;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) xs[i + 1] = xs[i] + widths[i] / 2 + widths[i + 1] / 2 + static_cast<float>(i + 1) * spacing;
    const float left = xs.front() - widths.front() / 2;
    const float right = xs.back() + widths.back() / 2;
    Place(nodes, xs, -(left + right + static_cast<float>(nodes.size()) * spacing) / 2);
}

void Align(std::span<Platform::Node* const> nodes, std::span<const float> widths, std::span<const float> spacings) {
    NeedOne(nodes);
    if (spacings.size() + 1 < nodes.size()) throw Platform::ArgumentException("one spacing per gap");
    std::vector<float> xs(nodes.size());
    xs[0] = nodes[0]->LocalPosition().x;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) xs[i + 1] = xs[i] + widths[i] / 2 + widths[i + 1] / 2 + spacings[i];
    const float left = xs.front() - widths.front() / 2;
    const float right = xs.back() + widths.back() / 2;
    Place(nodes, xs, -(left + right) / 2);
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
std::vector<Platform::Node*> TextNodes(const std::vector<Platform::TextBase*>& texts) {
    std::vector<Platform::Node*> nodes;
    for (Platform::TextBase* t : texts) {
        auto* component = dynamic_cast<Platform::Component*>(t);
        if (!component) throw Platform::NullReferenceException();
        nodes.push_back(component->GetNode());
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
    RowAligner::Align(TextNodes(texts), PreferredWidths(texts), layoutSpacings);
}

void Text_TextAlignner::AlignOld(const std::vector<Platform::TextBase*>& texts, float layoutSpacing) {
    const std::vector<Platform::Node*> nodes = TextNodes(texts);
    std::vector<float> widths;
    for (Platform::Node* n : nodes) {
        const auto* rect = n->GetComponent<Platform::RectTransform>();
        widths.push_back(rect ? rect->rect().width : 0.0f);
    }
    RowAligner::AlignOld(nodes, widths, layoutSpacing);
}

void Text_TextAlignner::Align(const std::vector<Platform::TextBase*>& texts, float layoutSpacing) {
    Align(texts, std::vector<float>(texts.empty() ? 0 : texts.size() - 1, layoutSpacing));
}

void Text_TextAlignner::Align(const std::vector<std::vector<Platform::TextBase*>>& rows, float layoutSpacing) {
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

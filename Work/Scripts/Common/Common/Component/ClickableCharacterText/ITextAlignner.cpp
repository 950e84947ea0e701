/*
 * Sets texts in one centred row: it reads every position and width, works out the new x values in
 * local arrays, and only then moves the nodes, so the texts need their final content and font size
 * beforehand.
 */
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ITextAlignner.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace MyProject::ITextAlignnerExtensionMethods {

namespace {
// The interface knows no node, so the cast crosses over to the component side. A null text and an
// implementer that is not a component both end in the same exception.
Platform::Node* NodeOf(ITextAlignner* text) {
    auto* component = dynamic_cast<Platform::Component*>(text);
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    return component->GetNode();
}
}  // namespace

void Align(const std::vector<ITextAlignner*>& texts, const std::vector<float>& layoutSpacings) {
    if (texts.empty()) throw Platform::ArgumentException("Align needs at least one text");
    // n texts need n - 1 spacings; extra ones are ignored.
    if (layoutSpacings.size() + 1 < texts.size()) throw Platform::IndexOutOfRangeException();
    const size_t n = texts.size();
    std::vector<float> xs(n), ws(n);
    for (size_t k = 0; k < n; ++k) {
        xs[k] = NodeOf(texts[k])->LocalPosition().x;
        ws[k] = texts[k]->PreferredSize().x;
    }
    for (size_t k = 0; k + 1 < n; ++k) xs[k + 1] = xs[k] + ws[k] / 2 + ws[k + 1] / 2 + layoutSpacings[k];
    const float left = xs[0] - ws[0] / 2, right = xs[n - 1] + ws[n - 1] / 2;
    // The first text's old x cancels out here. Widths 2 and 4 with spacing 1 and a start at 0 give
    // centres 0 and 4 and edges -1 and 6; the shift of -2.5 moves the edges to -3.5 and 3.5.
    const float shift = -(left + right) / 2;
    for (size_t k = 0; k < n; ++k) {
        Platform::Node* node = NodeOf(texts[k]);
        glm::vec3 p = node->LocalPosition();
        node->SetLocalPosition({xs[k] + shift, p.y, p.z});
    }
}

}  // namespace MyProject::ITextAlignnerExtensionMethods

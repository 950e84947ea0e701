#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform {

// Text on a canvas, laid out in its node's rect (a 200 x 50 rect around the node when it has none).
// One point is one canvas unit. The canvas draws it: GetGeometry / AppendDraws give the quads in the
// node's local space. Layout groups read its preferred size.
class Text final : public Component, public TextBase, public ILayoutElement {
public:
    Rect LayoutRect() const override;
    float UnitsPerPoint() const override { return 1.0f; }
    Component* AsComponent() override { return this; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return Self().GetPreferredValues().x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return Self().GetPreferredValues().y; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    // Measuring fills caches; it changes nothing that can be seen.
    Text& Self() const { return const_cast<Text&>(*this); }

    PLATFORM_FIELDS(Text, PLATFORM_TEXT_FIELDS)
};

}  // namespace Platform

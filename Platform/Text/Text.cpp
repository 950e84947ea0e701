/*
 * Registers the canvas text component and picks its layout rect, with a fixed one centred on the
 * origin as fallback.
 */
#include "Platform/Text/Text.h"

#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Text, Text);

Rect Text::LayoutRect() const {
    if (const RectTransform* r = rectTransform()) return r->rect();
    return {-100, -25, 200, 50};
}

}  // namespace Platform

/*
 * Gives a line renderer one uniform width, reached from any component at or above the setter's
 * node. The free functions find setters through SetterSearch and end in SetWidth, which gets the
 * renderer beside the setter from its cache and throws when there is none.
 */
#include "Base/Scripts/UI/Setter/SetLineRendererWidthComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetLineRendererWidthComponent, SetLineRendererWidthComponent);

void SetLineRendererWidthComponent::SetWidth(float width) {
    Platform::LineRenderer& line = SetterSearch::Required(m_lineRendererCache.Get(this).Get());
    // Start and end are separate values on the renderer; setting only one would leave the other at
    // its old width.
    line.SetStartWidth(width);
    line.SetEndWidth(width);
}

namespace SetLineRendererWidthComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
using SetterSearch::PerIndex;
using SetterSearch::EachAll;
using S = SetLineRendererWidthComponent;
void SetLineRendererWidth(const Component* c, float w) { First<S>(c).SetWidth(w); }
void SetLineRendererWidth(const Receivers& list, float w) { Each<S>(list, [&](S& s) { s.SetWidth(w); }); }
// Widths pair with receivers by index: three receivers with two widths set the first two lines,
// then throw.
void SetLineRendererWidth(const Receivers& list, const std::vector<float>& w) {
    PerIndex<S>(list, w, [](S& s, float v) { s.SetWidth(v); });
}
void SetLineRendererWidthAll(const Component* c, float w) { EachAll<S>(c, [&](S& s) { s.SetWidth(w); }); }
}  // namespace SetLineRendererWidthComponentExtensionMethods

}  // namespace MyProject

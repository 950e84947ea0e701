#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class LineRenderer;
}

namespace MyProject {

// Placed only beside a line renderer.
class SetLineRendererWidthComponent final : public Platform::Component {
public:
    void SetWidth(float width);

private:
    Sorvel::GetComponentCache<Platform::LineRenderer> m_lineRendererCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetLineRendererWidthComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetLineRendererWidth(const Component* c, float width);
void SetLineRendererWidth(const Receivers& list, float width);
void SetLineRendererWidth(const Receivers& list, const std::vector<float>& widths);
void SetLineRendererWidthAll(const Component* c, float width);
}  // namespace SetLineRendererWidthComponentExtensionMethods

}  // namespace MyProject

#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Base/Scripts/UI/Setter/SetterTargetCache.h"
#include "Platform/Core/Component.h"

namespace MyProject {
class IHasBackground;
}

namespace MyProject {

// Sprite renderer, else rich text, else UI image, else nothing (see SetterTargetCache).
class SetAlphaComponent final : public Platform::Component {
public:
    void Apply(float alpha);

private:
    SetterTargetCache m_targetCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetAlphaComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetAlpha2(const Component* c, float alpha);
void SetAlpha2(const Receivers& list, float alpha);
void SetAlpha2(const Receivers& list, const std::vector<float>& alphas);
// Visible: alpha 1; hidden: 0.
void SetAlpha2(const Component* c, bool isVisible);
void SetAlpha2(const Receivers& list, bool isVisible);
void SetAlpha2(const Receivers& list, const std::vector<bool>& isVisibles);
// A picture whose row brings its own background stays hidden.
void SetAlpha2(const Component* c, const IHasBackground& holder);
void SetAlpha2(const Receivers& list, const IHasBackground& holder);
void SetAlpha2(const Receivers& list, const std::vector<const IHasBackground*>& holders);
// Inactive nodes too.
void SetAlpha2All(const Component* c, float alpha);
void SetAlpha2All(const Component* c, bool isVisible);
void SetAlpha2All(const Receivers& list, const std::vector<bool>& isVisibles);
}  // namespace SetAlphaComponentExtensionMethods

}  // namespace MyProject

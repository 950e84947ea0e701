/*
 * Sizes nodes through marker components: a free function takes a component, finds a marker on or
 * below it and lets that marker write its own node's local scale. Setting replaces the scale with
 * a uniform one, while multiplying starts from the scale already there.
 */
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetLocalScaleComponent, SetLocalScaleComponent);

void SetLocalScaleComponent::Apply(float localScale) { transform()->SetLocalScale(glm::vec3(localScale)); }

// Keeps the proportions of the axes and compounds over calls: (1, 2, 1) at rate 0.5 becomes (0.5,
// 1, 0.5), and a second call gives (0.25, 0.5, 0.25).
void SetLocalScaleComponent::Multiply(float localScaleRate) { transform()->SetLocalScale(transform()->LocalScale() * localScaleRate); }

namespace SetLocalScaleComponentExtensionMethods {

namespace {
SetLocalScaleComponent* First(const Platform::Component* target) { return TweenSearch::First<SetLocalScaleComponent>(target, false); }
}  // namespace

void SetLocalScale2(const Platform::Component* target, float localScale) { First(target)->Apply(localScale); }
void SetLocalScale2(const std::vector<const Platform::Component*>& targets, float localScale) {
    for (const auto* target : targets) SetLocalScale2(target, localScale);
}
// Stands for the whole scale only while the axes are equal, as Apply leaves them.
float GetLocalScale2(const Platform::Component* target) { return First(target)->transform()->LocalScale().x; }
void MultiplyLocalScale2(const Platform::Component* target, float localScaleRate) { First(target)->Multiply(localScaleRate); }
void MultiplyLocalScale2(const std::vector<SetLocalScaleComponent*>& markers, float localScaleRate) {
    TweenSearch::Each(markers, [localScaleRate](SetLocalScaleComponent* m) { m->Multiply(localScaleRate); });
}
void MultiplyLocalScale2All(const Platform::Component* target, float localScaleRate) {
    for (auto* marker : TweenSearch::All<SetLocalScaleComponent>(target, false)) marker->Multiply(localScaleRate);
}

}  // namespace SetLocalScaleComponentExtensionMethods

}  // namespace MyProject

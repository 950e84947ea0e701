#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// Marks the node whose scale sizes a template.
class SetLocalScaleComponent final : public Sorvel::CacheableBehaviour {
public:
    void Apply(float localScale);
    void Multiply(float localScaleRate);
};

// The first active marker on or below the target (NullReferenceException without one); the All
// form every active marker below.
namespace SetLocalScaleComponentExtensionMethods {
void SetLocalScale2(const Platform::Component* target, float localScale);
void SetLocalScale2(const std::vector<const Platform::Component*>& targets, float localScale);
// The x scale of the marker's node.
float GetLocalScale2(const Platform::Component* target);
void MultiplyLocalScale2(const Platform::Component* target, float localScaleRate);
void MultiplyLocalScale2(const std::vector<SetLocalScaleComponent*>& markers, float localScaleRate);
void MultiplyLocalScale2All(const Platform::Component* target, float localScaleRate);
}  // namespace SetLocalScaleComponentExtensionMethods

}  // namespace MyProject

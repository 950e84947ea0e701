#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Platform/Core/Component.h"

namespace MyProject {

class SetLocalEulerAngleYComponent final : public Platform::Component {
public:
    void Apply(float angle);
};

// Finds the setters below a piece (see SetterSearch).
namespace SetLocalEulerAngleYComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetLocalEulerAngleY2(const Component* c, float angle);
}  // namespace SetLocalEulerAngleYComponentExtensionMethods

}  // namespace MyProject

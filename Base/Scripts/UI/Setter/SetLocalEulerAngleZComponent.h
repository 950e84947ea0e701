#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Platform/Core/Component.h"

namespace MyProject {

class SetLocalEulerAngleZComponent final : public Platform::Component {
public:
    void Apply(float angle);
};

// Finds the setters below a piece (see SetterSearch).
namespace SetLocalEulerAngleZComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetLocalEulerAngleZ2(const Component* c, float angle);
void SetLocalEulerAngleZ2All(const Component* c, float angle);
void SetLocalEulerAngleZ2All(const Receivers& list, float angle);
}  // namespace SetLocalEulerAngleZComponentExtensionMethods

}  // namespace MyProject

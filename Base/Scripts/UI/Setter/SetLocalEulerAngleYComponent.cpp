/*
 * Turns a node about Y alone: the local Euler angles are read, y is replaced and the whole vector
 * is written back, so x and z keep the values read. The free function does this on the first
 * setter it finds.
 */
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleYComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetLocalEulerAngleYComponent, SetLocalEulerAngleYComponent);

void SetLocalEulerAngleYComponent::Apply(float angle) {
    glm::vec3 e = GetNode()->LocalEulerAngles();
    e.y = angle;
    GetNode()->SetLocalEulerAngles(e);
}

namespace SetLocalEulerAngleYComponentExtensionMethods {
using SetterSearch::First;
void SetLocalEulerAngleY2(const Component* c, float a) { First<SetLocalEulerAngleYComponent>(c).Apply(a); }
}  // namespace SetLocalEulerAngleYComponentExtensionMethods

}  // namespace MyProject

/*
 * Sets a node's local Z angle by rewriting its Euler angles with x and y as read. The free
 * functions reach either the first setter below a receiver or all active ones.
 */
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleZComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetLocalEulerAngleZComponent, SetLocalEulerAngleZComponent);

void SetLocalEulerAngleZComponent::Apply(float angle) {
    glm::vec3 e = GetNode()->LocalEulerAngles();
    e.z = angle;
    GetNode()->SetLocalEulerAngles(e);
}

namespace SetLocalEulerAngleZComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::EachAll;
using S = SetLocalEulerAngleZComponent;
void SetLocalEulerAngleZ2(const Component* c, float a) { First<S>(c).Apply(a); }
void SetLocalEulerAngleZ2All(const Component* c, float a) { EachAll<S>(c, [&](S& s) { s.Apply(a); }); }
// A setter below two listed receivers is set twice but ends at the same angle, since the value is
// absolute and not added.
void SetLocalEulerAngleZ2All(const Receivers& list, float a) {
    for (const Component* c : list) SetLocalEulerAngleZ2All(c, a);
}
}  // namespace SetLocalEulerAngleZComponentExtensionMethods

}  // namespace MyProject

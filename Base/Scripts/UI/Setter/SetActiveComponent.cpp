/*
 * Switches whole nodes on or off, where SetEnabledComponent switches a single drawing component.
 * Both SetActive2 overloads leave the search to SetterSearch and pass the flag unchanged to Apply.
 */
#include "Base/Scripts/UI/Setter/SetActiveComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetActiveComponent, SetActiveComponent);

void SetActiveComponent::Apply(bool isActive) { GetNode()->SetActive(isActive); }

namespace SetActiveComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
void SetActive2(const Component* c, bool v) { First<SetActiveComponent>(c).Apply(v); }
void SetActive2(const Receivers& list, bool v) { Each<SetActiveComponent>(list, [&](SetActiveComponent& s) { s.Apply(v); }); }
}  // namespace SetActiveComponentExtensionMethods

}  // namespace MyProject

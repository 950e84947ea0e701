#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Platform/Core/Component.h"

namespace MyProject {

class SetActiveComponent final : public Platform::Component {
public:
    void Apply(bool isActive);
};

// Finds the setters below a piece (see SetterSearch).
namespace SetActiveComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetActive2(const Component* c, bool isActive);
void SetActive2(const Receivers& list, bool isActive);
}  // namespace SetActiveComponentExtensionMethods

}  // namespace MyProject

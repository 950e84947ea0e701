#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Base/Scripts/UI/Setter/SetterTargetCache.h"
#include "Platform/Core/Component.h"

namespace MyProject {

// Sprite renderer, else rich text, else UI image, else nothing (see SetterTargetCache).
class SetEnabledComponent final : public Platform::Component {
public:
    void Apply(bool enabled);

private:
    SetterTargetCache m_targetCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetEnabledComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetEnabled2(const Component* c, bool enabled);
void SetEnabled2(const Receivers& list, bool enabled);
void SetEnabled2(const Receivers& list, const std::vector<bool>& enableds);
}  // namespace SetEnabledComponentExtensionMethods

}  // namespace MyProject

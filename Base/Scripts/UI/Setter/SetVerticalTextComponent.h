/*
 * Lets callers turn a text vertical without holding the text itself: the free functions find the
 * setter, and the setter finds the text on its own node.
 */
#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class TextBase;
}

namespace MyProject {
class JsonOffsets;
}

namespace MyProject {

class SetVerticalTextComponent final : public Platform::Component {
public:
    // The offsets are only used during the call; the setter keeps no reference to them.
    void Apply(const JsonOffsets& offsets);

private:
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetVerticalTextComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void ToVertical2(const Component* c, const JsonOffsets& offsets);
void ToVertical2(const Receivers& list, const JsonOffsets& offsets);
}  // namespace SetVerticalTextComponentExtensionMethods

}  // namespace MyProject

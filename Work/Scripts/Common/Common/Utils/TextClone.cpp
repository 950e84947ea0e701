/*
 * Checks the template text, has the shared component cloner lay out the row, and returns the
 * copies as texts in the cloner's order.
 */
#include "Work/Scripts/Common/Common/Utils/TextClone.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::TextClone {

std::vector<Platform::TextBase*> Clone(Platform::TextBase* source, int count, float spacing) {
    if (!source) throw Platform::NullReferenceException("no text template");
    std::vector<Platform::TextBase*> texts;
    for (Platform::Component* copy : CloneExtensionMethods::Clone(source->AsComponent(), count, spacing)) {
        // The cast gives nullptr, not an exception, for a copy that is no text.
        texts.push_back(dynamic_cast<Platform::TextBase*>(copy));
    }
    return texts;
}

}  // namespace MyProject::TextClone

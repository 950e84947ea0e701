#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"

namespace MyProject {

// White space in the full sense: an id of ideographic spaces is as blank as one of plain spaces.
bool WorkId::IsValid() const { return !Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(m_value); }

int WorkId::CompareTo(const WorkId& other) const {
    int c = m_value.compare(other.m_value);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace MyProject

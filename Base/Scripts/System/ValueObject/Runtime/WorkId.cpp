#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include <algorithm>

namespace MyProject {

bool WorkId::IsValid() const {
    return std::any_of(m_value.begin(), m_value.end(), [](char c) { return c != ' ' && (c < '\t' || c > '\r'); });
}

int WorkId::CompareTo(const WorkId& other) const {
    int c = m_value.compare(other.m_value);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace MyProject

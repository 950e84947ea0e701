/*
 * Lists the valid mission numbers and clamps a number read back from storage.
 */
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"

namespace MyProject {

std::vector<MissionNumber> MissionNumber::Sequence() {
    std::vector<MissionNumber> out;
    out.reserve(MAX - MIN + 1);
    for (int i = MIN; i <= MAX; ++i) out.emplace_back(i);
    return out;
}

// A stored 0 becomes 1 and a stored 14 becomes 10.
void MissionNumber::OnAfterDeserialize() {
    if (m_value < MIN) m_value = MIN;
    else if (m_value > MAX) m_value = MAX;
}

}  // namespace MyProject

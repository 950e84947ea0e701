/*
 * Gives a slot its number on the first request and keeps it for later ones.
 */
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"

namespace MyProject {

int TouchNumbers::Get(int index) {
    if (index < 0 || index >= static_cast<int>(m_datas.size())) throw Platform::ArgumentOutOfRangeException("index");
    std::optional<int>& slot = m_datas[static_cast<size_t>(index)];
    if (slot) return *slot;
    // Empty slots count as 0: with 1 and 2 given, a new slot gets 3.
    int highest = 0;
    for (const std::optional<int>& d : m_datas) highest = std::max(highest, d.value_or(0));
    slot = highest + 1;
    return *slot;
}

}  // namespace MyProject

/*
 * Keeps the places still to find as a list that starts as GetIndexes(count) and shrinks by one on
 * each successful Remove.
 */
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"

namespace MyProject {

CorrectIndices CorrectIndices::Create(int count) { return CorrectIndices(Sorvel::IntExtensionMethods::GetIndexes(count)); }

bool CorrectIndices::Remove(int index) {
    const auto it = std::find(m_indices.begin(), m_indices.end(), index);
    if (it != m_indices.end()) m_indices.erase(it);
    return IsNotEmpty();
}

}  // namespace MyProject

/*
 * Ends every held tween by completing or killing it, skips empty handles, then clears the list.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"

namespace MyProject {

void TweenList::CompleteAll() {
    for (size_t i = 0; i < m_list.size(); ++i) {
        // Copied out because a completion callback may call Add and reallocate the vector.
        Platform::Tween t = m_list[i];
        if (t.Handle().generation != 0) t.Complete();
    }
    m_list.clear();
}

void TweenList::KillAll() {
    for (size_t i = 0; i < m_list.size(); ++i) {
        Platform::Tween t = m_list[i];
        if (t.Handle().generation != 0) t.Kill();
    }
    m_list.clear();
}

}  // namespace MyProject

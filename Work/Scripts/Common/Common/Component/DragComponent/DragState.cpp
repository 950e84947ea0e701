/*
 * Opens the gate for one pointer and refuses another start until End, or SetCanDrag(false), has
 * closed it again.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"

namespace MyProject {

bool DragState::Start(int pointerId) {
    if (TapBlocker::IsBlock() || m_canDrag) return false;
    m_canDrag = true;
    m_pointerId = pointerId;
    return true;
}

bool DragState::End() {
    if (!m_canDrag) return false;
    m_canDrag = false;
    return true;
}

}  // namespace MyProject

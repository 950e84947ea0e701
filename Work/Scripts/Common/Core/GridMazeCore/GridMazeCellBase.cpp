#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"

namespace MyProject {

void GridMazeCellBase::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (!m_canHit || m_isHit || !other || other->GetNode()->Name() != CursorColliderName) return;
    m_isHit = true;
    DoOnHit(other);
}

}  // namespace MyProject

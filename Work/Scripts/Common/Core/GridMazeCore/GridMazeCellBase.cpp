/*
 * Filters trigger contacts down to the cursor's first accepted one, then runs the derived cell's
 * reaction before the off-road extras.
 */
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

void GridMazeCellBase::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (!m_canHit || m_isHit || !other || other->GetNode()->Name() != CursorColliderName) return;
    // Set before the reaction, so a further contact stops at the guard above. A contact refused
    // there leaves the flag alone, and a later entry can still count.
    m_isHit = true;
    DoOnHit(other);
    if (!m_isOnRoad) PlayOffRoad();
}

void GridMazeCellBase::PlayOffRoad() {
    SeTypeExtensionMethods::Play(false);
    // Not every cell template carries the wobble; one made here has the standard settings.
    auto* wobble = GetNode()->GetComponentInChildren<TweenSpriteCorrect>(true);
    if (!wobble) wobble = GetNode()->AddComponent<TweenSpriteCorrect>();
    wobble->PlayIncorrect();
    if (auto* square = m_square.Get()) square->SetColor(m_offRoadColour);
}

}  // namespace MyProject

/*
 * Sets a screen's scale and height from its row, and does nothing for a null screen.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionScreenPlace.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"

namespace MyProject::NumberAdditionScreenPlace {

void Place(Platform::Node* screen, const WorkRow& row) {
    if (!screen) return;
    const float scale = row.Float("screen_scale");
    const glm::vec3 position = screen->LocalPosition();
    screen->SetLocalScale({scale, scale, screen->LocalScale().z});
    // The raise is added to the present height, so a second call lifts the screen again, while the
    // scale is simply set.
    screen->SetLocalPosition({position.x, position.y + row.Float("screen_raise"), position.z});
}

}  // namespace MyProject::NumberAdditionScreenPlace

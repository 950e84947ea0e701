/*
 * Gives the dot's position from its node and hands its sprite renderer to the clear fade.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerCircle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerCircle, ConnectTheDotsMarkerCircle, "ConnectTheDots::MarkerCircle");

glm::vec3 MarkerCircle::Position() const { return GetNode()->Position(); }

Platform::Tween MarkerCircle::PlayOut() const {
    // A missing fade reference is reported by field name here, before the pointer is used.
    if (!m_tweenClearFade) throw Platform::NullReferenceException("ConnectTheDots::MarkerCircle.m_tweenClearFade");
    return m_tweenClearFade->PlayOut(m_spriteRenderer.Get());
}

}  // namespace MyProject::ConnectTheDots

/*
 * Implements the helpers that change one or two components of a position, angle or scale while
 * keeping the rest, plus the rotation accessors that need the full quaternion type. Each partial
 * setter reads the whole vector through the matching getter, replaces the named components and
 * hands the vector to the vec3 setter. The accessors and the vec3 setters go through Transform(),
 * so a node lookup that finds nothing ends in NullReferenceException before anything is written.
 */
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include <glm/ext/quaternion_float.hpp>

namespace Sorvel {

glm::quat CacheableBehaviour::rotation() { return Transform().Rotation(); }
void CacheableBehaviour::SetRotation(const glm::quat& q) { Transform().SetRotation(q); }
glm::quat CacheableBehaviour::localRotation() { return Transform().LocalRotation(); }
void CacheableBehaviour::SetLocalRotation(const glm::quat& q) { Transform().SetLocalRotation(q); }


void CacheableBehaviour::SetPositionX(float x) {
    glm::vec3 p = position();
    p.x = x;
    SetPosition(p);
}
void CacheableBehaviour::SetPositionY(float y) {
    glm::vec3 p = position();
    p.y = y;
    SetPosition(p);
}
void CacheableBehaviour::SetPositionZ(float z) {
    glm::vec3 p = position();
    p.z = z;
    SetPosition(p);
}
// The current z is read before the write: from (1, 2, 5), SetPosition(7, 8) writes (7, 8, 5).
void CacheableBehaviour::SetPosition(float x, float y) { SetPosition(glm::vec3(x, y, position().z)); }

void CacheableBehaviour::SetLocalPositionX(float x) {
    glm::vec3 p = localPosition();
    p.x = x;
    SetLocalPosition(p);
}
void CacheableBehaviour::SetLocalPositionY(float y) {
    glm::vec3 p = localPosition();
    p.y = y;
    SetLocalPosition(p);
}
void CacheableBehaviour::SetLocalPositionZ(float z) {
    glm::vec3 p = localPosition();
    p.z = z;
    SetLocalPosition(p);
}
void CacheableBehaviour::SetLocalPosition(float x, float y) { SetLocalPosition(glm::vec3(x, y, localPosition().z)); }

// Replaces one angle of the triple, unlike AddEulerAngleX, which applies a turn about a world
// axis.
void CacheableBehaviour::SetEulerAngleX(float x) {
    glm::vec3 e = eulerAngles();
    e.x = x;
    SetEulerAngles(e);
}
void CacheableBehaviour::SetEulerAngleY(float y) {
    glm::vec3 e = eulerAngles();
    e.y = y;
    SetEulerAngles(e);
}
void CacheableBehaviour::SetEulerAngleZ(float z) {
    glm::vec3 e = eulerAngles();
    e.z = z;
    SetEulerAngles(e);
}

void CacheableBehaviour::SetLocalEulerAngleX(float x) {
    glm::vec3 e = localEulerAngles();
    e.x = x;
    SetLocalEulerAngles(e);
}
void CacheableBehaviour::SetLocalEulerAngleY(float y) {
    glm::vec3 e = localEulerAngles();
    e.y = y;
    SetLocalEulerAngles(e);
}
void CacheableBehaviour::SetLocalEulerAngleZ(float z) {
    glm::vec3 e = localEulerAngles();
    e.z = z;
    SetLocalEulerAngles(e);
}

void CacheableBehaviour::SetLocalScaleX(float x) {
    glm::vec3 s = localScale();
    s.x = x;
    SetLocalScale(s);
}
void CacheableBehaviour::SetLocalScaleY(float y) {
    glm::vec3 s = localScale();
    s.y = y;
    SetLocalScale(s);
}
void CacheableBehaviour::SetLocalScaleZ(float z) {
    glm::vec3 s = localScale();
    s.z = z;
    SetLocalScale(s);
}
// Keeps the depth scale: from (2, 2, 3), arguments 4 and 5 give (4, 5, 3).
void CacheableBehaviour::SetLocalScale(float x, float y) { SetLocalScale(glm::vec3(x, y, localScale().z)); }

}  // namespace Sorvel

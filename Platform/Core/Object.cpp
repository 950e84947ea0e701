/*
 * Makes the liveness record only on first request, seeded from m_alive, so handles taken after
 * death also read empty.
 */
#include "Platform/Core/Object.h"

namespace Platform {

Object::~Object() { MarkDead(); }

const std::shared_ptr<ObjectLife>& Object::Life() const {
    if (!m_life) {
        m_life = std::make_shared<ObjectLife>();
        m_life->alive = m_alive;
    }
    return m_life;
}

void Object::MarkDead() {
    m_alive = false;
    if (m_life) m_life->alive = false;
}

}  // namespace Platform

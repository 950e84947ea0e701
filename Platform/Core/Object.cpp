#include "Platform/Core/Object.h"

namespace Platform {

Object::~Object() { MarkDead(); }

const std::shared_ptr<ObjectLife>& Object::Life() const {
    if (!m_life) m_life = std::make_shared<ObjectLife>();
    return m_life;
}

void Object::MarkDead() {
    if (m_life) m_life->alive = false;
}

}  // namespace Platform

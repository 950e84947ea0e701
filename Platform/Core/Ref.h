#pragma once
#include <memory>
#include <type_traits>
#include "Platform/Core/Object.h"

namespace Platform {

// Weak handle to an engine object (or to an interface of one); reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_ptr(other.m_ptr), m_life(other.m_life) {}

    T* Get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when the handle was set to an object that is gone now (a "destroyed reference").
    bool IsDestroyed() const { return m_life && !m_life->alive; }
    // The pointer as stored, also after destruction; only for identity comparison.
    T* Raw() const { return m_ptr; }

    void Reset(T* p = nullptr) {
        m_ptr = p;
        m_life.reset();
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            m_life = static_cast<const Object*>(p)->Life();
        } else {
            const Object* o = dynamic_cast<const Object*>(p);
            if (o) m_life = o->Life();
            else m_ptr = nullptr;
        }
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U> friend class Ref;
    T* m_ptr = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

}  // namespace Platform

#pragma once
#include <memory>
#include <string>

namespace Platform {

// Shared liveness record of an engine object; weak handles read it to tell a destroyed object.
struct ObjectLife {
    bool alive = true;
};

// Base of nodes, components and assets: a name and a liveness record that handles can watch.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // False once destruction has run (the object itself may still be unwinding).
    bool IsAlive() const { return m_alive; }
    const std::shared_ptr<ObjectLife>& Life() const;

protected:
    // Marks the object dead for every handle before its destructor runs.
    void MarkDead();

private:
    std::string m_name;
    bool m_alive = true;  // kept apart from the record, which is only made when a handle asks for it
    mutable std::shared_ptr<ObjectLife> m_life;
};

// The engine's null test: empty, or an object that has been destroyed.
inline bool IsNull(const Object* o) { return o == nullptr || !o->IsAlive(); }

}  // namespace Platform

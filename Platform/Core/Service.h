#pragma once
#include <memory>
#include <mutex>
#include "Platform/Core/Engine.h"

namespace Platform {

// One engine's replaceable service: MakeDefault's until Set, put back by an empty Set. The slot is made on
// the main thread at first use; Get and Set may then be called from any thread.
template <class Interface, std::shared_ptr<Interface> (*MakeDefault)()>
class ServiceSlot final : public EngineSystem {
public:
    Interface& Get() {
        std::lock_guard lock(m_mutex);
        if (!m_service) m_service = MakeDefault();
        return *m_service;
    }
    void Set(std::shared_ptr<Interface> service) {
        std::lock_guard lock(m_mutex);
        m_service = std::move(service);
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<Interface> m_service;
};

// The running engine's system T when it has been made; nullptr otherwise (also with no engine). Reading
// a hook through this makes nothing.
template <class T>
T* FindCurrentSystem() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<T>() : nullptr;
}

}  // namespace Platform

#pragma once
#include <memory>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

// The instance an app-wide service registered in the running engine. Key names the slot (the
// service's front door), so two services may keep instances of the same type. The slot empties
// when the registering node is destroyed, unless a later registration has replaced it meanwhile;
// a new engine starts with every slot empty.
template <class Key, class T = Key>
class InstanceSlot final : public Platform::EngineSystem {
public:
    // The registered instance while it lives; nullptr when none is, or when no engine runs.
    static T* Get() {
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        auto* slot = engine ? engine->FindSystem<InstanceSlot>() : nullptr;
        return slot ? slot->m_cell->Get() : nullptr;
    }

    static void Set(Platform::Node* node, T* instance) {
        const auto& cell = Platform::Engine::Current().GetSystem<InstanceSlot>().m_cell;
        *cell = instance;
        if (!node) return;
        // The node may outlive the engine (a template held elsewhere): the cell is reached weakly.
        std::weak_ptr<Platform::Ref<T>> weak = cell;
        Platform::Ref<T> registered(instance);
        node->DestroyToken().Register([weak, registered] {
            if (auto c = weak.lock(); c && c->Get() == registered.Get()) *c = nullptr;
        });
    }

private:
    std::shared_ptr<Platform::Ref<T>> m_cell = std::make_shared<Platform::Ref<T>>();
};

}  // namespace MyProject

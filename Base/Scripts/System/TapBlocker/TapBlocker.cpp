#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include <algorithm>
#include <exception>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"

namespace MyProject {

struct TapBlocker::Gate {
    // Not owning: a handle leaves the list before it is destroyed.
    std::vector<TapBlocker*> list;
    Platform::Event<> onChange;
    std::function<void(TapBlocker&)> onAdd;
    std::function<void(TapBlocker&)> onRemove;
    std::function<std::string()> onGetName;
};

namespace {

// Shared with the handles, which reach it weakly.
struct TapBlockerSystem final : Platform::EngineSystem {
    std::shared_ptr<TapBlocker::Gate> gate = std::make_shared<TapBlocker::Gate>();
};

const std::shared_ptr<TapBlocker::Gate>& CurrentGate() {
    return Platform::Engine::Current().GetSystem<TapBlockerSystem>().gate;
}

}  // namespace

Platform::Event<>& TapBlocker::OnChange() { return CurrentGate()->onChange; }
std::function<void(TapBlocker&)>& TapBlocker::OnAdd() { return CurrentGate()->onAdd; }
std::function<void(TapBlocker&)>& TapBlocker::OnRemove() { return CurrentGate()->onRemove; }
std::function<std::string()>& TapBlocker::OnGetName() { return CurrentGate()->onGetName; }
int TapBlocker::BlockCount() { return static_cast<int>(CurrentGate()->list.size()); }

TapBlocker::~TapBlocker() {
    // A destructor must not throw: a failing hook is logged and the gate still opens.
    try {
        Dispose();
    } catch (const std::exception& e) {
        Platform::Log::Exception(e);
    }
    if (auto gate = m_gate.lock()) std::erase(gate->list, this);
}

std::shared_ptr<TapBlocker> TapBlocker::Block(std::string name) {
    const auto& gate = CurrentGate();
    std::shared_ptr<TapBlocker> handle(new TapBlocker(std::move(name), gate));
    gate->list.push_back(handle.get());
    gate->onChange.Invoke();
    if (gate->onAdd) gate->onAdd(*handle);
    return handle;
}

std::shared_ptr<TapBlocker> TapBlocker::Block() {
    std::string name;
    if (const auto& hook = OnGetName()) name = hook();
    return Block(std::move(name));
}

std::shared_ptr<TapBlocker> TapBlocker::BlockIf(bool condition) {
    return condition ? Block() : nullptr;
}

std::vector<const ITapBlocker*> TapBlocker::Blockers() {
    const auto& list = CurrentGate()->list;
    return {list.begin(), list.end()};
}

void TapBlocker::Dispose() {
    if (m_isDispose) return;
    m_isDispose = true;
    // Hooks may drop the last engine reference to the gate; keep it for this call.
    auto gate = m_gate.lock();
    if (!gate) return;
    auto it = std::find(gate->list.begin(), gate->list.end(), this);
    if (it != gate->list.end()) gate->list.erase(it);
    gate->onChange.Invoke();
    if (gate->onRemove) gate->onRemove(*this);
}

void TapBlocker::Clear(bool callEvent) {
    auto gate = CurrentGate();
    if (gate->list.empty()) return;
    Platform::Event<> saved = std::move(gate->onChange);
    gate->onChange = Platform::Event<>();
    try {
        for (int i = static_cast<int>(gate->list.size()) - 1; i >= 0; --i) {
            // A removal hook may release other handles: re-check the index.
            if (i >= static_cast<int>(gate->list.size())) continue;
            gate->list[static_cast<size_t>(i)]->Dispose();
        }
    } catch (...) {
        gate->onChange = std::move(saved);
        throw;
    }
    gate->onChange = std::move(saved);
    if (callEvent) gate->onChange.Invoke();
}

}  // namespace MyProject

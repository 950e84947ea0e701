#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/TapBlocker/ITapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Event.h"

namespace MyProject {

// App-wide input gate, one per engine: taps count as blocked while any handle lives. A handle is
// released by its first Dispose, or when the last owner lets go of it, so a scope that ends by
// failure or cancellation opens the gate too. Main thread only.
class TapBlocker final : public Sorvel::IDisposable, public ITapBlocker {
public:
    ~TapBlocker() override;
    TapBlocker(const TapBlocker&) = delete;
    TapBlocker& operator=(const TapBlocker&) = delete;

    static std::shared_ptr<TapBlocker> Block(std::string name);
    // Named by OnGetName when set, else "".
    static std::shared_ptr<TapBlocker> Block();
    // No handle (and no hook call) when condition is false.
    static std::shared_ptr<TapBlocker> BlockIf(bool condition);

    static bool IsBlock() { return BlockCount() > 0; }
    static int BlockCount();
    // The live handles, oldest first.
    static std::vector<const ITapBlocker*> Blockers();

    // Disposes every live handle, newest first, without change notices; callEvent sends one at the end.
    static void Clear(bool callEvent = false);

    void Dispose() override;
    const std::string& Name() const override { return m_name; }
    bool IsDisposed() const { return m_isDispose; }

    // Hooks of the running engine's gate. OnChange runs after every addition or removal
    // (listeners read IsBlock).
    static Platform::Event<>& OnChange();
    static std::function<void(TapBlocker&)>& OnAdd();
    static std::function<void(TapBlocker&)>& OnRemove();
    static std::function<std::string()>& OnGetName();

    // The per-engine state behind the static calls.
    struct Gate;

private:
    TapBlocker(std::string name, std::weak_ptr<Gate> gate) : m_name(std::move(name)), m_gate(std::move(gate)) {}

    bool m_isDispose = false;
    std::string m_name;
    // The gate of the engine the handle was taken in; a handle that outlives it releases nothing.
    std::weak_ptr<Gate> m_gate;
};

}  // namespace MyProject

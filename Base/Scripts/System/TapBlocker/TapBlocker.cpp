#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include <algorithm>
#include <exception>
#include "Platform/Core/Log.h"

namespace MyProject {

std::vector<TapBlocker*> TapBlocker::ms_list;
Platform::Event<> TapBlocker::ms_onChange;
std::function<void(TapBlocker&)> TapBlocker::OnAdd;
std::function<void(TapBlocker&)> TapBlocker::OnRemove;
std::function<std::string()> TapBlocker::OnGetName;

TapBlocker::~TapBlocker() {
    // A destructor must not throw: a failing hook is logged and the gate still opens.
    try {
        Dispose();
    } catch (const std::exception& e) {
        Platform::Log::Exception(e);
    }
    std::erase(ms_list, this);
}

std::shared_ptr<TapBlocker> TapBlocker::Block(std::string name) {
    std::shared_ptr<TapBlocker> handle(new TapBlocker(std::move(name)));
    ms_list.push_back(handle.get());
    ms_onChange.Invoke();
    if (OnAdd) OnAdd(*handle);
    return handle;
}

std::shared_ptr<TapBlocker> TapBlocker::Block() {
    std::string name;
    if (OnGetName) name = OnGetName();
    return Block(std::move(name));
}

std::shared_ptr<TapBlocker> TapBlocker::BlockIf(bool condition) {
    return condition ? Block() : nullptr;
}

std::vector<const ITapBlocker*> TapBlocker::Blockers() {
    return {ms_list.begin(), ms_list.end()};
}

void TapBlocker::Dispose() {
    if (m_isDispose) return;
    m_isDispose = true;
    auto it = std::find(ms_list.begin(), ms_list.end(), this);
    if (it != ms_list.end()) ms_list.erase(it);
    ms_onChange.Invoke();
    if (OnRemove) OnRemove(*this);
}

void TapBlocker::Clear(bool callEvent) {
    if (!IsBlock()) return;
    Platform::Event<> saved = std::move(ms_onChange);
    ms_onChange = Platform::Event<>();
    try {
        for (int i = BlockCount() - 1; i >= 0; --i) {
            // A removal hook may release other handles: re-check the index.
            if (i >= BlockCount()) continue;
            ms_list[static_cast<size_t>(i)]->Dispose();
        }
    } catch (...) {
        ms_onChange = std::move(saved);
        throw;
    }
    ms_onChange = std::move(saved);
    if (callEvent) ms_onChange.Invoke();
}

}  // namespace MyProject

#include "Base/Scripts/System/Scene/SceneCover.h"

#include <vector>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace MyProject::SceneCover {

namespace {
// Per engine: a test's engine starts with none. A cover that left by itself is a null reference here.
Platform::EngineLocal<std::vector<Platform::Ref<Platform::Node>>> g_covers;
}  // namespace

void Keep(Platform::Node* root) {
    if (!root) return;
    Platform::DontDestroyOnLoad(root);
    std::vector<Platform::Ref<Platform::Node>>& covers = g_covers.Mutable();
    std::erase_if(covers, [root](const Platform::Ref<Platform::Node>& kept) { return !kept || kept.Get() == root; });
    covers.emplace_back(root);
}

int DropAll() {
    std::vector<Platform::Ref<Platform::Node>> covers = std::move(g_covers.Mutable());
    g_covers.Mutable().clear();
    int dropped = 0;
    for (const Platform::Ref<Platform::Node>& kept : covers) {
        Platform::Node* node = kept.Get();
        if (!node || node->IsDestroyQueued()) continue;
        Platform::Destroy(node);
        ++dropped;
    }
    return dropped;
}

}  // namespace MyProject::SceneCover

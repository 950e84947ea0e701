#pragma once
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"

namespace MyProject::ComprehensionTestSupport {

// The asset bundles the question screens load their pictures from, started as the app starts them: the
// pictures the build renders beside the test programs, read as bundle files. Sets owner to the node the
// start ran on; false when the bundles did not come up in time (GetResult throws on a failed start).
inline bool StartQuestionBundles(Platform::Engine& engine, Platform::Node*& owner) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    AssetLoaderHooks::Install();
    AssetBundleSetting::SetIsUseAssetPack(false);
    owner = Platform::Node::Create("Owner");
    auto init = AssetBundleManager::InitializeAsync(owner->AddComponent<Platform::SpriteRenderer>());
    const bool started = engine.RunUntil([&] { return init.IsCompleted(); }, 100'000);
    if (started) init.GetResult();
    return started;
}

}  // namespace MyProject::ComprehensionTestSupport

/*
 * Loads synchronously inside a coroutine, so the token goes unused, and gives each new entry the
 * unload action that matches this source.
 */
#include "Base/Scripts/System/AssetLoader/Internal/LoadAssetInResourcesHandle.h"

#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

std::shared_ptr<AssetReferenceData> LoadAssetInResourcesHandle::CreateLoadObjectReferenceData(const std::string& path) {
    return std::make_shared<AssetReferenceData>(path, [](const std::shared_ptr<Platform::Object>& object) {
        if (!object) return;
        // The casts test the object's real type, not the requested one, so a template asked for
        // through a base type is still left alone.
        if (dynamic_cast<const Platform::Node*>(object.get()) || dynamic_cast<const Platform::TemplateAsset*>(object.get())) return;
        Platform::Resources::Unload(object.get());
    });
}

Platform::Task<std::shared_ptr<Platform::Object>> LoadAssetInResourcesHandle::LoadAsync(std::string path, Platform::CancellationToken /*token*/) {
    co_return Platform::Resources::Load(path, RequestedType());
}

}  // namespace MyProject

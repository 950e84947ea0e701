/*
 * Loads template assets from the asset bundles, singly or as a list, on behalf of an owner
 * component. Both forms go through one helper coroutine, and the list form awaits all its loads
 * together.
 */
#include "Work/Scripts/Common/Common/Utils/TemplatePath.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {
// path is taken by value so that the coroutine holds its own copy and does not depend on the
// caller's TemplatePath while it waits.
Platform::Task<std::shared_ptr<Platform::TemplateAsset>> Load(std::string path, const Platform::Component* owner) {
    // A handle bound to the owner stays held, and the wait cancelled, until the owner is destroyed.
    auto handle = AssetLoader::LoadFromAssetBundleAsync<Platform::TemplateAsset>(owner, path, true);
    auto load = handle->Task();
    co_return co_await load;
}
}  // namespace

Platform::Task<std::shared_ptr<Platform::TemplateAsset>> TemplatePath::LoadTemplateAsync(const Platform::Component* owner) const {
    return Load(m_templatePath, owner);
}

namespace TemplatePathExtensionMethods {
Platform::Task<std::vector<std::shared_ptr<Platform::TemplateAsset>>> LoadTemplatesAsync(const std::vector<TemplatePath>& paths,
                                                                                       const Platform::Component* owner) {
    std::vector<Platform::Task<std::shared_ptr<Platform::TemplateAsset>>> loads;
    loads.reserve(paths.size());
    // All the tasks are made before the first wait, in the order of the paths.
    for (const TemplatePath& path : paths) loads.push_back(Load(path.ToString(), owner));
    // An empty list is answered here with an empty result and never reaches WhenAll.
    if (loads.empty()) co_return std::vector<std::shared_ptr<Platform::TemplateAsset>>{};
    auto all = Platform::WhenAll(std::move(loads));
    co_return co_await all;
}
}  // namespace TemplatePathExtensionMethods

}  // namespace MyProject

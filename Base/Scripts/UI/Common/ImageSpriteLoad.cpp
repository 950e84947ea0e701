/*
 * Loads a picture in the background and shows it if its image still exists by then.
 */
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/Image.h"

namespace MyProject::ImageSpriteLoad {
namespace {

Platform::Task<void> Run(Platform::Ref<Platform::Component> owner, Platform::Ref<Platform::UI::Image> image, SpriteLoader* loader,
                         std::function<std::string()> path) {
    // Built inside the task, so an exception from path ends the load and does not reach the caller
    // of Start.
    const std::string resourcePath = path();
    auto sprite = co_await loader->LoadAsync(owner.Get(), resourcePath);
    // Looked up after the wait, because the image may have been destroyed meanwhile.
    if (auto* target = image.Get()) Sorvel::UIExtensionMethods::SetSpriteAndEnabled(target, sprite);
}

}  // namespace

void Start(Platform::Component* owner, Platform::UI::Image* image, std::unique_ptr<SpriteLoader>& loader, std::function<std::string()> path) {
    if (!image) return;
    image->SetEnabled(false);
    if (!loader) {
        loader = std::make_unique<SpriteLoader>();
    }
    Run(Platform::Ref<Platform::Component>(owner), Platform::Ref<Platform::UI::Image>(image), loader.get(), std::move(path)).Forget();
}

void Release(std::unique_ptr<SpriteLoader>& loader) {
    // The loader object itself is kept, so a later Start uses it again.
    if (loader) loader->Dispose();
}

}  // namespace MyProject::ImageSpriteLoad

/*
 * Shows one page of a walk-through: Show switches slots, dots and paging buttons to the page,
 * starts its voice and then begins loading its picture in a detached task. Every slot is emptied
 * on each call, and all pictures go through a single loader, made on first need and kept for later
 * pages. Release stops the voice and disposes that loader's asset; a later Show can use the same
 * object again.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPages.h"
#include <utility>
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Wraps the loader so that the header can forward-declare it and needs neither the loader nor the
// sprite type.
struct WalkThroughPages::SpriteLoader {
    ReusableAssetLoaderFromResources<Platform::Sprite> loader;
};

// Constructor and destructor are defined here because deleting the unique_ptr's SpriteLoader needs
// its complete type.
WalkThroughPages::WalkThroughPages() = default;
WalkThroughPages::~WalkThroughPages() = default;

void WalkThroughPages::Show(const Platform::Component* owner, int page, const Layout& layout, std::function<bool()> stillWanted, bool isIgnoreTimeScale) {
    const int count = static_cast<int>(layout.images.size());
    // With three images page 2 is the last (2 >= 2). With none, count - 1 is -1, so page 0 counts
    // as last and both forward buttons are hidden.
    const bool isLast = page >= count - 1;
    if (layout.prevButton) layout.prevButton->GetNode()->SetActive(page > 0);
    if (layout.nextButton) layout.nextButton->GetNode()->SetActive(!isLast);
    if (layout.screenButton) layout.screenButton->GetNode()->SetActive(!isLast);
    for (size_t i = 0; i < layout.images.size(); ++i) {
        if (auto* image = layout.images[i].Get()) {
            // The shown page's slot is cleared too; LoadPicture fills it again.
            image->SetSprite(nullptr);
            image->GetNode()->SetActive(static_cast<int>(i) == page);
        }
    }
    for (size_t i = 0; i < layout.dots.size(); ++i)
        if (auto* dot = layout.dots[i].Get()) dot->Setup(static_cast<int>(i) == page);

    // With five pages and three voice names, page 3 has no entry and Play receives an empty name
    // instead of an index past the end.
    const bool hasVoice = page >= 0 && page < static_cast<int>(layout.voiceFileNames.size());
    m_voice.Play(owner, hasVoice ? layout.voiceFileNames[static_cast<size_t>(page)] : std::string(), std::move(stillWanted), isIgnoreTimeScale);
    LoadPicture(owner, page, layout);
}

void WalkThroughPages::LoadPicture(const Platform::Component* owner, int page, const Layout& layout) {
    // A page needs both a slot and a path, so a path list shorter than the images leaves the later
    // pages without a load.
    if (page < 0 || page >= static_cast<int>(layout.images.size()) || page >= static_cast<int>(layout.resourcesPaths.size())) return;
    Platform::Ref<Platform::UI::Image> image = layout.images[static_cast<size_t>(page)];
    if (!image) return;
    image->SetEnabled(false);
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<SpriteLoader>();
    // The lambda captures nothing: its parameters live in the coroutine's frame, while captures
    // would die with the temporary lambda at the end of this statement. The target is looked up
    // again after the load, as the image may be gone by then.
    [](Platform::Task<std::shared_ptr<Platform::Sprite>> load, Platform::Ref<Platform::UI::Image> target) -> Platform::Task<void> {
        auto sprite = co_await std::move(load);
        if (auto* shown = target.Get()) Sorvel::UIExtensionMethods::SetSpriteAndEnabled(shown, sprite);
    }(m_spriteLoader->loader.LoadAsync(owner, layout.resourcesPaths[static_cast<size_t>(page)]), image)
        .Forget();
}

void WalkThroughPages::Release() {
    m_voice.Stop();
    if (m_spriteLoader) m_spriteLoader->loader.Dispose();
}

}  // namespace MyProject

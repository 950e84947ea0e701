/*
 * Runs the rest-time dialog as one coroutine: load the picture, open, wait for the close button or
 * Back, close. What it holds on the way is let go when the coroutine ends, whether it finishes or
 * is cancelled.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/RestTimeDialog.h"
#include <memory>
#include <optional>
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RestTimeDialog, RestTimeDialog);

Platform::Task<void> RestTimeDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_image || !m_closeButton) throw Platform::NullReferenceException();
    Platform::Ref<RestTimeDialog> self(this);
    auto loader = std::make_shared<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    // Runs at the very end, so the picture stays loaded while the closing animation still shows
    // it.
    ScopeExit releaseLoader([loader] { loader->Dispose(); });
    {
        // Blocks taps only to the end of these braces. Kept any longer, it would also block the
        // close button that the dialog waits for.
        auto block = TapBlocker::Block("RestTimeDialog.Load");
        Platform::Task<std::shared_ptr<Platform::Sprite>> load = loader->LoadAsync(this, PICTURE_PATH);
        std::shared_ptr<Platform::Sprite> sprite = co_await std::move(load);
        if (!self) throw Platform::OperationCanceledException();
        m_image->SetSprite(std::move(sprite));
    }
    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();

    OwnedVoice voice;
    // The voice is not waited for, so the dialog can be closed while it is still speaking.
    voice.Play(this, VOICE_PATH, {}, false);
    // Locals are destroyed in reverse order: Back is released first, then the voice, then the
    // picture's loader.
    ScopeExit removeBackKey(AndroidBackKey::Add(this, m_closeButton.Get()));

    Platform::Task<void> closed = m_closeButton->OnClickAsync();
    co_await std::move(closed);
    // Checked again because the wait for the click has no time limit and the title may have gone
    // meanwhile.
    if (!self) throw Platform::OperationCanceledException();
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

}  // namespace MyProject

#include "Base/Scripts/UI/WorkLevelDetailDialog/WorkLevelDetailDialog.h"
#include <memory>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkLevelDetailDialog, WorkLevelDetailDialog);

Platform::Task<void> WorkLevelDetailDialog::OpenAsync() {
    Platform::Ref<WorkLevelDetailDialog> self(this);
    const Platform::CancellationToken token = GetNode()->DestroyToken();
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();

    // The Back key is taken at once, but the buttons refuse it and taps until the picture is up.
    auto answer = std::make_shared<Platform::TaskCompletionSource<bool>>();
    auto* closeButton = m_closeButton.Get();
    if (closeButton && closeButton->Button()) closeButton->Button()->SetRaycastTarget(false);
    if (auto* fade = m_dialogFade.Get(); fade && fade->Button()) fade->Button()->SetRaycastTarget(false);
    // A blocked button still reports a click as taken, and the stack drops an entry that took a press;
    // so the key refuses by itself until the dialog answers, else a press while opening loses it.
    AndroidBackKey::Add(this, [self]() -> bool {
        auto* dialog = self.Get();
        if (!dialog || !dialog->m_isWaiting || TapBlocker::IsBlock()) return false;
        auto* button = dialog->m_closeButton.Get();
        return button && button->Click();
    });

    ReusableAssetLoaderFromResources<Platform::Sprite> loader;
    Platform::Task<std::shared_ptr<Platform::Sprite>> load = loader.LoadAsync(this, PICTURE_PATH);
    std::shared_ptr<Platform::Sprite> picture;
    try {
        picture = co_await std::move(load);
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        // Without its picture the dialog still has to close.
        Platform::Log::Error(std::string("WorkLevelDetailDialog: ") + e.what());
    }
    if (!self) throw Platform::OperationCanceledException();
    if (auto* image = m_image.Get()) image->SetSprite(picture);

    auto done = [answer] { answer->TrySetResult(true); };
    if (auto* fade = m_dialogFade.Get()) {
        fade->SetOnClick(done);
        if (fade->Button()) fade->Button()->SetRaycastTarget(true);
    }
    if (auto* button = m_closeButton.Get()) {
        button->SetOnClick(done);
        if (button->Button()) button->Button()->SetRaycastTarget(true);
    }
    m_isWaiting = true;
    Platform::Task<bool> wait = Platform::AttachExternalCancellation(answer->GetTask(), token);
    co_await std::move(wait);
    if (!self) throw Platform::OperationCanceledException();
    m_isWaiting = false;
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(nullptr);
    if (auto* button = m_closeButton.Get()) button->SetOnClick(nullptr);
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> closing = animation->CloseAsync();
        co_await std::move(closing);
    }
    if (!self) co_return;
    if (auto* image = m_image.Get()) image->SetSprite(nullptr);
    loader.Dispose();
    AndroidBackKey::Remove(this);
}

}  // namespace MyProject

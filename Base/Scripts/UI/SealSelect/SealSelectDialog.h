#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/System/Data/IHasSealId.h"
#include "Base/Scripts/UI/SealSelect/ISealSelectDialog.h"
#include "Base/Scripts/UI/SealSelect/NumberIcon.h"
#include "Base/Scripts/UI/SealSelect/SealButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

class SealMaster;

// Where a child picks a seal for one cleared mission or stage. No cancel: no close button and the
// Back key is off; the first seal touched is the choice.
class SealSelectDialog final : public Sorvel::CacheableBehaviour, public ISealSelectDialog, public Sorvel::IDisposable {
public:
    static constexpr const char* VOICE_FILE_NAME = "common/000_common.ogg";
    using UpdateAsync = std::function<Platform::Task<void>(const SealMaster*)>;

    // The newly chosen row, saved through onUpdateAsync; nullptr when the child kept the old seal.
    Platform::Task<const SealMaster*> OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::vector<const IHasSealId*> datas,
                                                                std::vector<const SealMaster*> sealMasters, std::optional<int> oldSealId,
                                                                UpdateAsync onUpdateAsync, bool isSkipVoice);
    Platform::Task<void> OpenAsync(bool isCompleteOpen, int number, std::vector<const IHasSealId*> sealDatas,
                                   std::vector<const SealMaster*> sealMasters, const SealMaster* selectedSealMaster, bool isSkipVoice);
    // The first seal touched in the current opening.
    Platform::Task<const SealMaster*> Task() const { return m_tcs.GetTask(); }
    Platform::Task<void> CloseAsync() override;
    void CompleteClose();
    // Ends the Back-key block of the running choice.
    void Dispose() override;

    bool IsOpen() const { return m_isOpen; }
    NumberIcons* Icons() const { return m_numberIcons.Get(); }
    const std::vector<Platform::Ref<SealButton>>& Buttons() const { return m_sealButtons; }
    // Where the opening voice comes from (tests replace it).
    static Platform::EngineLocal<std::function<Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>>(const SealSelectDialog*)>> OnPlayVoiceAsync;

private:
    void ReleasePictures();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<NumberIcons> m_numberIcons;
    std::vector<Platform::Ref<SealButton>> m_sealButtons;
    PLATFORM_FIELDS(SealSelectDialog, m_dialogAnimation, m_numberIcons, m_sealButtons)

    Platform::TaskCompletionSource<const SealMaster*> m_tcs;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    bool m_isOpen = false;
    std::shared_ptr<Sorvel::IDisposable> m_disableAndroidBackKeyScope;
};

}  // namespace MyProject

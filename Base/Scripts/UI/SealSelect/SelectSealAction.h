#pragma once
#include <functional>
#include <optional>
#include <vector>
#include "Base/Scripts/System/Data/IHasSealId.h"
#include "Base/Scripts/UI/SealSelect/ISealSelectDialog.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class SealMaster;

// The seal choice when a menu is entered after a clear: the cleared item first, then every item
// still waiting for its seal; then the new seals pop onto the menu.
class SelectSealAction final : public Sorvel::CacheableBehaviour {
public:
    // Opens the dialog for item `number`, waits for the pick, saves it; the new seal or nullptr.
    using OpenSelectSealDialogAsync = std::function<Platform::Task<const SealMaster*>(bool isCompleteOpen, int number, std::optional<int> oldSealId)>;

    // True when at least one dialog was shown.
    Platform::Task<bool> RunAsync(ISealSelectDialog* sealSelectDialog, std::vector<const IHasSealId*> datas, bool isClear, int clearNumber,
                                  int oldSealId, bool isTapBlock, OpenSelectSealDialogAsync onOpenSelectSealDialogAsync);

    void SetTweenSealIcons(TweenSealIcons* icons) { m_tweenSealIcons = icons; }

private:
    Platform::Task<void> FinishAsync(ISealSelectDialog* sealSelectDialog, bool isTapBlock, std::vector<TweenSealIconData> list);

    Platform::Ref<TweenSealIcons> m_tweenSealIcons;
    PLATFORM_FIELDS(SelectSealAction, m_tweenSealIcons)
};

}  // namespace MyProject

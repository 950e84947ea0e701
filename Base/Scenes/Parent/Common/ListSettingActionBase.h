#pragma once
#include <functional>
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class TextId;
}

namespace MyProject {

// The save step of a list setting's Back (seals, backgrounds): an unchanged list leaves at once, an
// invalid one is refused with a warning, a changed one is saved, logged once and then leaves; a failed
// save shows its message and keeps the scene. One run at a time: a second Back meanwhile is dropped.
class ListSettingActionBase : public Sorvel::CacheableBehaviour {
public:
    bool IsRunning() const { return m_isRunning; }

    struct Steps {
        bool isUnchanged = false;
        bool isInvalid = false;
        const Sorvel::TextId* warning = nullptr;
        const Sorvel::TextId* failure = nullptr;
        const char* analyticsEvent = nullptr;
        std::function<Platform::Task<bool>()> save;
        // Runs after a successful save, before Back.
        std::function<void()> onSaved;
        std::function<void()> onBack;
    };

protected:
    // Starts the run and returns at once.
    void Start(Steps steps);

private:
    Platform::Task<void> RunAsync(Steps steps);

    Platform::Ref<DialogParent> m_dialogParent;
    bool m_isRunning = false;

public:
    PLATFORM_FIELDS(ListSettingActionBase, m_dialogParent)
};

}  // namespace MyProject

#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The developer debug menu's root: a debug panel whose entries complete the current child's works and
// theme works, force how the achievement cards draw, and show or hide the profiler; a toast confirms
// each. Its labels and messages are the template's.
class DebugMenu final : public Sorvel::CacheableBehaviour {
public:
    struct Texts {
        std::string completeAll, completedAll, noChild, onlyOffline;
        std::string cardsEarned, cardsEarnedDone, cardsNotEarned, cardsNotEarnedDone, cardsReal, cardsRealDone;
        std::string nearlyComplete, nearlyCompleteOn, nearlyCompleteOff;
        std::string profiler, profilerShown, profilerHidden;
        PLATFORM_RECORD(Texts, completeAll, completedAll, noChild, onlyOffline, cardsEarned, cardsEarnedDone, cardsNotEarned, cardsNotEarnedDone,
                        cardsReal, cardsRealDone, nearlyComplete, nearlyCompleteOn, nearlyCompleteOff, profiler, profilerShown, profilerHidden)
    };

    Sorvel::DebugPanel* Panel() const { return m_debugPanel.Get(); }
    Platform::Node* Profiler() const { return m_profiler.Get(); }
    const Texts& GetTexts() const { return m_texts; }

protected:
    void Start() override;

private:
    Platform::Task<> CompleteAllAsync();

    Platform::Ref<Sorvel::DebugPanel> m_debugPanel;
    Platform::Ref<Platform::Node> m_profiler;
    Texts m_texts;

public:
    PLATFORM_FIELDS(DebugMenu, m_debugPanel, m_profiler, m_texts)
};

}  // namespace MyProject

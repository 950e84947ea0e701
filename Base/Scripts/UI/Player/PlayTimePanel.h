#pragma once
#include <functional>
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The minutes of play a child has left, with a bar that fills as the time is used; hidden for a
// child without a limit. Refreshes itself every frame once bound.
class PlayTimePanel final : public Sorvel::CacheableBehaviour {
public:
    // What the panel reads of a child.
    struct Source {
        std::function<bool()> isTimeLimitOnceUnlimited;
        std::function<double()> leftPlayTimeSeconds;
        std::function<int()> timeLimitOnceMinutes;
    };

    // A child (IsTimeLimitOnceUnlimited, LeftPlayTimeSeconds, TimeLimitOnceMinutes), kept by address:
    // a child's data lives as long as the account.
    template <class T>
    void Setup(const T& playerData) {
        const T* p = &playerData;
        Setup(Source{[p] { return p->IsTimeLimitOnceUnlimited(); }, [p] { return static_cast<double>(p->LeftPlayTimeSeconds()); },
                     [p] { return p->TimeLimitOnceMinutes(); }});
    }
    void Setup(Source source);
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    Platform::Ref<Platform::CanvasGroup> m_base;
    Platform::Ref<Platform::Text> m_timeText;
    Platform::Ref<Platform::Text> m_unitText;
    Platform::Ref<Platform::UI::Image> m_bar;
    Platform::Ref<Platform::CanvasGroup> m_barCanvasGroup;
    std::optional<Source> m_playerData;
    std::optional<int> m_oldLeftPlayTimeMinutes;

public:
    PLATFORM_FIELDS(PlayTimePanel, m_base, m_timeText, m_unitText, m_bar, m_barCanvasGroup)
};

}  // namespace MyProject

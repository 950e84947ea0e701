#pragma once
#include <array>
#include <memory>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

struct AfterPlayInAsyncSignal;

// The choices of a task pop in from nothing in three waves 0.2 s apart once the host has played the
// task in. Made at set-up: the choices vanish at once. The link component's node owns the
// subscription and the pop-in.
class TweenSequenceIn final : public std::enable_shared_from_this<TweenSequenceIn> {
public:
    static constexpr float kWaveInterval = 0.2f;
    static constexpr float kScaleDuration = 0.2f;

    // Unless isIgnoreSignal, PlayAsync answers the next AfterPlayInAsyncSignal; the caller may drop
    // the returned object, the subscription keeps it. While TweenSequenceInSetting::IsSkip is set,
    // nothing is made (null), here and in every extension form.
    static std::shared_ptr<TweenSequenceIn> Create(const Platform::Component* linkComponent, std::vector<const Platform::Component*> components,
                                                   bool isPlaySe, bool isIgnoreSignal, float fromLocalScale);
    // Ends when the last wave has landed; cancelled when the link node goes. Runs once per signal
    // subscription: the handler is removed at the end.
    Platform::Task<> PlayAsync(const AfterPlayInAsyncSignal* signal = nullptr);

    // Sizes of the three waves: as equal as possible, the earlier waves taking the remainder.
    static std::array<int, 3> GetCounts(int count);
    // Each wave is a run of neighbouring positions.
    static std::array<std::vector<int>, 3> GetIndices(int count);

private:
    TweenSequenceIn(const Platform::Component* linkComponent, std::vector<const Platform::Component*> components, bool isPlaySe,
                    float fromLocalScale);

    Platform::Ref<const Platform::Component> m_linkComponent;
    std::vector<Platform::Ref<const Platform::Component>> m_components;
    bool m_isPlaySe;
    float m_fromLocalScale;
    std::shared_ptr<Sorvel::IDisposable> m_subscription;
};

// All forms subscribe to the signal. A list's first element is the link component.
namespace TweenSequenceInExtensionMethods {
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const Platform::Component* component, bool isPlaySe = true);
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<const Platform::Component*>& list, bool isPlaySe = true);
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<const Platform::Component*>& list, float fromLocalScale);

template <class T>
std::vector<const Platform::Component*> AsComponents(const std::vector<T*>& list) {
    return std::vector<const Platform::Component*>(list.begin(), list.end());
}
template <class T>
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<T*>& list, bool isPlaySe = true) {
    return TweenSequenceIn(AsComponents(list), isPlaySe);
}
template <class T>
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceIn(const std::vector<T*>& list, float fromLocalScale) {
    return TweenSequenceIn(AsComponents(list), fromLocalScale);
}
// A preview shows the choices as they are.
template <class T>
std::shared_ptr<MyProject::TweenSequenceIn> TweenSequenceInIf(const std::vector<T*>& list, bool isPreview) {
    if (isPreview) return nullptr;
    return TweenSequenceIn(AsComponents(list), true);
}
}  // namespace TweenSequenceInExtensionMethods

}  // namespace MyProject

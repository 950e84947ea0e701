#pragma once
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// The tweens an owner runs now, so it can end them together before starting new ones. Holds
// handles only; it never plays or owns a tween.
class TweenList final {
public:
    void Add(const Platform::TweenBase& tween) { m_list.push_back(Platform::Tween(tween)); }
    // Walks by index against the live count, so a completion callback that adds a tween is served too.
    void CompleteAll();
    void KillAll();
    int Count() const { return static_cast<int>(m_list.size()); }

private:
    std::vector<Platform::Tween> m_list;
};

namespace TweenListExtensionMethods {
template <class T>
T AddToList(T tween, TweenList* list) {
    if (!list) throw Platform::NullReferenceException();
    list->Add(tween);
    return tween;
}
template <class T>
T AddToList(T tween, TweenList& list) { return AddToList(tween, &list); }
}  // namespace TweenListExtensionMethods

}  // namespace MyProject

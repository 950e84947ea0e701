#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// A change of look that a template shows once answered right (a colour, a picture); at once and
// for good: nothing puts the old look back.
class CorrectPlayerBase : public Sorvel::CacheableBehaviour {
public:
    void Play() { DoPlay(); }

protected:
    virtual void DoPlay() = 0;
};

namespace CorrectPlayerBaseExtensionMethods {
// Every active correct player on the target's node and below, depth first; none is fine.
void PlayCorrectPlayers(const Platform::Component* target);
template <class T>
void PlayCorrectPlayers(const std::vector<T*>& targets) {
    for (T* t : targets) PlayCorrectPlayers(static_cast<const Platform::Component*>(t));
}
// Skips null and destroyed elements.
void Play(const std::vector<CorrectPlayerBase*>& list);
}  // namespace CorrectPlayerBaseExtensionMethods

}  // namespace MyProject

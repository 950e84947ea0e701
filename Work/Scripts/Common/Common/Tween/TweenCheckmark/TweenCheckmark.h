#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The checkmark of a right answer: a hidden child of the choice that pops in on it.
class TweenCheckmark final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    // Takes the authored scale once and hides the node; later calls do nothing.
    void Initialize();
    void SetActive(bool isActive);
    void Ready() { SetActive(false); }
    // Pops from nothing to the authored scale; a pop already running is not stopped first.
    void Play();

    void SetIgnoreTimeScale(bool isIgnoreTimeScale) { m_isIgnoreTimeScale = isIgnoreTimeScale; }

private:
    bool m_isInitialize = false;
    glm::vec3 m_defaultLocalScale{1.0f};
    bool m_isIgnoreTimeScale = false;
    PLATFORM_FIELDS(TweenCheckmark, m_isIgnoreTimeScale)
};

// The checkmark under a target is the first TweenCheckmark on its node or below, inactive nodes
// included (a hidden checkmark's node is inactive). A target without one fails.
namespace TweenCheckmarkExtensionMethods {
void PlayCheckmarkIn(const Platform::Component* target);
void ReadyCheckmarkIn(const Platform::Component* target);
template <class T>
void ReadyCheckmarkIn(const std::vector<T*>& targets) {
    for (T* t : targets) ReadyCheckmarkIn(static_cast<const Platform::Component*>(t));
}
void Play(const std::vector<TweenCheckmark*>& list);
}  // namespace TweenCheckmarkExtensionMethods

}  // namespace MyProject

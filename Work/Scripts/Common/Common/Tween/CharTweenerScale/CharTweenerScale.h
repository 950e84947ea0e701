#pragma once
#include <vector>
#include "Base/Scripts/UI/CharTween/CharTweenScale.h"

namespace MyProject {

// The base's per-character pop on the work's clock: it follows the time scale.
class CharTweenerScale final : public CharTweenScale {
public:
    void Play(int index) { CharTweenScale::Play(nullptr, index); }
    void Play(const std::vector<int>& indexes) { CharTweenScale::Play(nullptr, indexes); }

protected:
    bool IsIgnoreTimeScale() const override { return false; }
};

// Pops on the first active CharTweenerScale on the target's node or below; a target without one fails.
namespace CharTweenerScaleExtensionMethods {
void PlayCharTweenerScale(const Platform::Component* target, int index);
void PlayCharTweenerScale(const Platform::Component* target, const std::vector<int>& indexes);
}  // namespace CharTweenerScaleExtensionMethods

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The cover that fades over the canvas while it switches to stroke-order tracing.
class DrawCharacterTransitionComponent final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DURATION = 0.5f;

    void Awake() override { Initialize(); }
    // Shows the cover and fades it in (out-sine).
    Platform::Task<> PlayInAsync();
    // Fades it out (in-sine), then hides it.
    Platform::Task<> PlayOutAsync();

private:
    void Initialize();
    Platform::Task<> FadeAsync(float from, float to, bool isIn);

    bool m_isInitialize = false;
};

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace Platform::UI {
class Image;
}

namespace MyProject {

// How long an answer has been held, as the fill of a filled image on the same node.
class LongPressGauge final : public Sorvel::CacheableBehaviour {
public:
    // Clamped to 0..1.
    void SetFillAmount(float fillAmount);
    void Clear() { SetFillAmount(0.0f); }
    void Fill() { SetFillAmount(1.0f); }
    void FillIf(bool conditional) {
        if (conditional) Fill();
    }
    float FillAmount();

private:
    Platform::UI::Image* Filled();
    Platform::Ref<Platform::UI::Image> m_image;
};

}  // namespace MyProject

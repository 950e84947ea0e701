#pragma once
#include <cstdint>
#include "Platform/Core/Component.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform {

// Sizes its own rect to the min or preferred size of what is on its node (a layout group, a text, an
// image), along the axes it fits.
class ContentSizeFitter final : public Component, public ILayoutSelfController, public ILayoutWatcher {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ~ContentSizeFitter() override;

    FitMode horizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool PollLayoutChange() override;
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void Fit(int axis);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
    uint64_t m_signature = 0;
    bool m_watching = false;
};

}  // namespace Platform

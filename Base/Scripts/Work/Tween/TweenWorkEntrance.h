#pragma once
#include <optional>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// The background panel rising into place when a work starts (on a background template).
class TweenBackgroundIn final : public TweenControllerBase {
public:
    static constexpr float DURATION = 0.2f;
    static constexpr Platform::Ease EASE = Platform::Ease::OutSine;

    Platform::Ref<Platform::RectTransform> m_back;
    float m_from = -750;

protected:
    Platform::Tween PlayCore() override;

private:
    PLATFORM_FIELDS(TweenBackgroundIn, m_back, m_from)
};

// A part of the header dropping into its place from above; the side and centre parts each have one.
class TweenHeaderInBase : public TweenControllerBase {
public:
    static constexpr float DURATION = 0.2f;
    static constexpr float DISTANCE = 200;
    static constexpr Platform::Ease EASE = Platform::Ease::OutSine;

protected:
    void Awake() override;
    Platform::Tween PlayCore() override;

private:
    // Where the template put the part, taken once before any tween moved it.
    std::optional<glm::vec2> m_defaultAnchorPos;
};

class TweenHeaderSideIn final : public TweenHeaderInBase {};
class TweenHeaderCenterIn final : public TweenHeaderInBase {};

// The work area rising from below when a work starts; the host names the work-area node.
class TweenWorkAreaIn final : public TweenControllerBase {
public:
    static constexpr float DURATION = 0.2f;
    static constexpr float FROM = -12;
    static constexpr Platform::Ease EASE = Platform::Ease::OutSine;

    void SetWorkAreaNode(WorkAreaComponent* workArea);

protected:
    Platform::Tween PlayCore() override;

private:
    Platform::Ref<WorkAreaComponent> m_workArea;
};

}  // namespace MyProject

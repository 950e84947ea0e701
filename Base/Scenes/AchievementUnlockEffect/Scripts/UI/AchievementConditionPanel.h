#pragma once
#include "Platform/Core/Component.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

class AchievementMaster;

// The line under a card that says what the achievement was for, framed for works or theme works.
class AchievementConditionPanel final : public Platform::Component {
public:
    void Setup(const AchievementMaster* achievementMaster);
    // From the in marker to the remembered place; inside a sequence the jump waits for the tween's start.
    Platform::Tween PlayIn(bool setImmediately = true);
    Platform::Tween PlayOut();
    void OnDestroy() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    Platform::Ref<Platform::RectTransform> m_inFromValueRectTransform;
    Platform::Ref<Platform::RectTransform> m_outEndValueRectTransform;
    Platform::Ref<Platform::Node> m_workFrame;
    Platform::Ref<Platform::Node> m_themeWorkFrame;
    Platform::Ref<Platform::Text> m_conditionText;
    float m_inDuration = 0.3f;
    Platform::Ease m_inEase = Platform::Ease::OutBack;
    float m_outDuration = 0.25f;
    Platform::Ease m_outEase = Platform::Ease::InQuad;

private:
    Platform::TweenBase m_inTween, m_outTween;
    PLATFORM_FIELDS(AchievementConditionPanel, m_rectTransform, m_defaultTransform, m_inFromValueRectTransform, m_outEndValueRectTransform,
                    m_workFrame, m_themeWorkFrame, m_conditionText, m_inDuration, m_inEase, m_outDuration, m_outEase)
};

}  // namespace MyProject

#pragma once
#include <memory>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementShinyTween.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class AchievementMaster;

// The large card of the detail dialog: turns about its Y axis, and shows the back from 90 degrees on.
class AchievementDetailCard final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const AchievementMaster& achievementMaster, std::shared_ptr<Platform::Sprite> front, std::shared_ptr<Platform::Sprite> back,
               bool isBack);
    // From wherever the card stands now, so a second turn started midway turns back from there.
    void Rotate(bool isBack);
    void Dispose();

    float YAngle() const { return m_yAngle; }
    bool IsShowingBack() const { return m_yAngle >= 90.0f; }
    bool IsRotating() const { return m_tween.IsActive(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void SetYAngle(float angle);
    void UpdateFaces();

    Platform::Ref<Platform::Node> m_rotateTransform;
    Platform::Ref<Platform::UI::Image> m_frontImage;
    Platform::Ref<Platform::CanvasGroup> m_frontCanvasGroup;
    Platform::Ref<Platform::UI::Image> m_backImage;
    Platform::Ref<Platform::CanvasGroup> m_backCanvasGroup;
    Platform::Ref<AchievementShinyTween> m_achievementShinyTween;
    float m_rotateDuration = 0.5f;
    Platform::Ease m_rotateEase = Platform::Ease::OutSine;

    const AchievementMaster* m_achievementMaster = nullptr;
    Platform::Tween m_tween;
    float m_yAngle = 0.0f;

public:
    PLATFORM_FIELDS(AchievementDetailCard, m_rotateTransform, m_frontImage, m_frontCanvasGroup, m_backImage, m_backCanvasGroup, m_achievementShinyTween,
                    m_rotateDuration, m_rotateEase)
};

}  // namespace MyProject

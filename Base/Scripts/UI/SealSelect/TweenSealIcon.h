#pragma once
#include <vector>
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

class SealMaster;

struct TweenSealIconData {
    int Number = 0;
    const SealMaster* Seal = nullptr;
};

// A new seal popping onto a mission or stage button.
class TweenSealIcon final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float SCALE_FROM = 2.0f;
    static constexpr float SCALE_DURATION = 0.25f;
    static constexpr Platform::Ease SCALE_EASE = Platform::Ease::OutQuad;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr Platform::Ease FADE_EASE = Platform::Ease::OutSine;

    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    void Ready();
    // Ends when the pop-in completes or the icon goes.
    Platform::Task<void> PlayAsync(TweenSealIconData data);
    Platform::CanvasGroup* Group() const { return m_canvasGroup.Get(); }
    // Called as the pop-in starts (the seal sound plays there).
    static Platform::EngineLocal<std::function<void()>> OnPopStart;

private:
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    int m_number = 0;
    PLATFORM_FIELDS(TweenSealIcon, m_sealIcon, m_canvasGroup, m_number)
};

// The staggered entry of the new seals.
class TweenSealIcons final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DELAY = 0.1f;
    static constexpr float INTERVAL = 0.09f;

    void SetValues(std::vector<TweenSealIcon*> icons);
    // Icon i stands for numbers[i]; the list needs at least one entry per icon.
    void Setup(const std::vector<int>& numbers);
    void Ready();
    // Ends after the last icon has been started and INTERVAL has passed.
    Platform::Task<void> PlayAsync(std::vector<TweenSealIconData> tweenSealIconDatas);

private:
    std::vector<Platform::Ref<TweenSealIcon>> m_tweenSealIcons;
    PLATFORM_FIELDS(TweenSealIcons, m_tweenSealIcons)
};

}  // namespace MyProject

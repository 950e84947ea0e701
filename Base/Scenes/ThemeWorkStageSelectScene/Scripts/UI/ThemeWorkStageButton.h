#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {
class ThemeWorkStageData;

namespace ThemeWorkStageSelect {

// One stage on the map: cleared and latest stages show their circle and balloon with the work's
// thumbnail, the latest one pulses, a locked one shows only its number.
class ThemeWorkStageButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<ThemeWorkStageData> themeWorkStageData, bool isPlayScaleIn, std::function<void()> onClick);
    // Every loop ends after its current step.
    void Stop();

    const std::shared_ptr<ThemeWorkStageData>& StageData() const { return m_themeWorkStageData; }
    bool IsShown() const;
    bool IsLooping() const { return m_isLooping; }

private:
    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    Platform::Ref<Platform::UI::Image> m_circleImage;
    Platform::Ref<Platform::Node> m_balloonBase;
    Platform::Ref<WorkThumbnailImage> m_thumbnailImage;
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<TweenSealIcon> m_tweenSealIcon;
    std::vector<Platform::Ref<TweenNumberScaleLoop>> m_tweenNumberScaleLoops;
    // Circle colour per work type (letters, numbers, thinking).
    std::vector<Platform::Color> m_circleColors;

    std::shared_ptr<ThemeWorkStageData> m_themeWorkStageData;
    bool m_isLooping = false;

public:
    PLATFORM_FIELDS(ThemeWorkStageButton, m_buttons, m_circleImage, m_balloonBase, m_thumbnailImage, m_numberText, m_sealIcon, m_tweenSealIcon,
                    m_tweenNumberScaleLoops, m_circleColors)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

class ThemeWorkData;
class ThemeWorkLinkedData;

// One page of ten stages: exactly one of its two pictures shows.
class ThemeWorkButtonCellProgressStar final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isOn);

private:
    Platform::Ref<Platform::Node> m_offBase;
    Platform::Ref<Platform::Node> m_onBase;

public:
    PLATFORM_FIELDS(ThemeWorkButtonCellProgressStar, m_offBase, m_onBase)
};

// A theme work the child may open: its name, four page stars and the certificate once all 40 stages are done.
class ThemeWorkButtonUnlockCell final : public Sorvel::CacheableBehaviour {
public:
    // Shared by every cell and replaced by each start, so they belong to the scene now shown.
    static std::string SelectedThemeWorkId;
    static std::function<void(const ThemeWorkData&)> OnClick;
    static std::function<void(const ThemeWorkData&)> OnClickCertificateButton;

    void Setup(const ThemeWorkLinkedData& data);
    const ThemeWorkData* Data() const { return m_themeWorkData; }

protected:
    void Awake() override;
    void OnDestroy() override { ImageSpriteLoad::Release(m_spriteLoader); }

private:
    Platform::Ref<TweenScaleInPlayer> m_tweenButton;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Sorvel::UIAgingButton> m_agingButton;
    Platform::Ref<Platform::Text> m_nameText;
    Platform::Ref<LevelIcon> m_levelIcon;
    std::vector<Platform::Ref<ThemeWorkButtonCellProgressStar>> m_progressStars;
    Platform::Ref<Platform::Node> m_certificateOffBase;
    Platform::Ref<Platform::Node> m_certificateOnBase;
    Platform::Ref<ButtonEvent> m_certificateButton;
    Platform::Ref<Platform::CanvasGroup> m_arrowCanvasGroup;
    Platform::Ref<Platform::Graphic> m_arrowImage;
    Platform::Ref<Platform::UI::Image> m_thumbnailImage;
    const ThemeWorkData* m_themeWorkData = nullptr;
    std::unique_ptr<SpriteLoader> m_spriteLoader;

public:
    PLATFORM_FIELDS(ThemeWorkButtonUnlockCell, m_tweenButton, m_button, m_agingButton, m_nameText, m_levelIcon, m_progressStars, m_certificateOffBase,
                    m_certificateOnBase, m_certificateButton, m_arrowCanvasGroup, m_arrowImage, m_thumbnailImage)
};

// A theme work still behind the one before it in its folder: a silhouette, no tap.
class ThemeWorkButtonLockCell final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ThemeWorkLinkedData& data);

protected:
    void OnDestroy() override { ImageSpriteLoad::Release(m_spriteLoader); }

private:
    Platform::Ref<Platform::Graphic> m_dotImage;
    Platform::Ref<Platform::UI::Image> m_silhouetteImage;
    Platform::Ref<Platform::CanvasGroup> m_arrowCanvasGroup;
    Platform::Ref<Platform::Graphic> m_arrowImage;
    std::unique_ptr<SpriteLoader> m_spriteLoader;

public:
    PLATFORM_FIELDS(ThemeWorkButtonLockCell, m_dotImage, m_silhouetteImage, m_arrowCanvasGroup, m_arrowImage)
};

}  // namespace MyProject

#pragma once
#include <cstdint>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace Platform {
class Material;
}  // namespace Platform

namespace MyProject::ThemeWorkStageSelect {

// Shifts a picture's texture sideways with the map's scrolling, by a share of it, so the sky drifts
// more slowly than the ground. The picture gets a material of its own.
class ParallaxBackground final : public Platform::Component {
public:
    void Setup();
    void SetMultiplier(float multiplier);
    float Multiplier() const { return m_multiplier; }
    // The texture offset now (in texture widths).
    float OffsetX() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();

    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    float m_multiplier = 1.0f;

    bool m_isInitialize = false;
    std::shared_ptr<Platform::Material> m_material;
    Platform::Ref<Platform::RectTransform> m_scrollRectTransform;
    uint64_t m_listener = 0;

public:
    PLATFORM_FIELDS(ParallaxBackground, m_image, m_scrollRect, m_multiplier)
};

// A page's ground or sky picture; the rectangle's height may follow the picture, or the picture's scale
// the rectangle's height (m_isFitHeight: drawn uniformly as high as the rectangle, so a tiled picture
// repeats sideways on a wide screen and shows its middle on a tall one, never stretched).
class BackgroundImage final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite);
    void SetBottom(float bottom);

protected:
    void LateUpdate() override;

private:
    // True when the scale changed.
    bool FitHeight();

    Platform::Ref<ParallaxBackground> m_parallaxBackground;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::UI::Image> m_image;
    bool m_isChangeHeight = false;
    bool m_isFitHeight = false;

public:
    PLATFORM_FIELDS(BackgroundImage, m_parallaxBackground, m_rectTransform, m_image, m_isChangeHeight, m_isFitHeight)
};

}  // namespace MyProject::ThemeWorkStageSelect

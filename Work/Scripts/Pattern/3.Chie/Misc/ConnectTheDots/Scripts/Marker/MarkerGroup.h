#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

struct MarkerData;
class MarkerDataAsset;

// One dot: the dot itself, a large labelled circle until it is reached and a small badge after. It holds
// no rules; the controller says when it was reached or missed.
class Marker final : public Sorvel::CacheableBehaviour {
public:
    void Initialize(const MarkerData& markerData, int markerCount, MarkerSerialNumberType type, int startNumberOffset, float circleLargeScale);
    // The large circle shrinks away, then the badge grows in.
    Platform::Task<> OnAsync();
    // The wrong-dot pulse; a new one replaces a running one.
    void PlayScale();
    void PlayOut();

    int Number() const { return m_number; }
    bool IsReached() const { return m_isReached; }
    glm::vec3 CirclePosition() const;
    Platform::SpriteRenderer* Circle() const { return m_circle.Get(); }

private:
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<Platform::SpriteRenderer> m_circle;
    Platform::Ref<Platform::Node> m_numberCircleLarge;
    Platform::Ref<Platform::Node> m_numberCircleSmall;
    Platform::Ref<Platform::SortingGroup> m_numberCircleSmallSortingGroup;
    Platform::Ref<Platform::SpriteRenderer> m_numberCircleSmallSprite;
    std::vector<Platform::Ref<Platform::TextMesh>> m_numberTexts;
    float m_scaleEndValue = 1.3f;
    float m_scaleDuration = 0.12f;
    Platform::Ease m_scaleEase = Platform::Ease::OutQuad;
    float m_onInterval = 0.05f;
    float m_fadeDuration = 0.3f;

    int m_number = 0;
    bool m_isReached = false;
    glm::vec3 m_defaultScale{1.0f};
    Platform::Tween m_pulse;

public:
    PLATFORM_FIELDS(Marker, m_sortingGroup, m_circle, m_numberCircleLarge, m_numberCircleSmall, m_numberCircleSmallSortingGroup,
                    m_numberCircleSmallSprite, m_numberTexts, m_scaleEndValue, m_scaleDuration, m_scaleEase, m_onInterval, m_fadeDuration)
};

// The dots of the current picture, copied from the hidden template under this node in file order.
class MarkerGroup final : public Sorvel::CacheableBehaviour {
public:
    void Create(const MarkerDataAsset& data, MarkerSerialNumberType type, int startNumberOffset);
    // Null when no dot has the number.
    Marker* Find(int number) const;
    const std::vector<Marker*>& Markers() const { return m_markers; }
    // The template's scale: the size of one unit of a dot's hit circle under this node.
    float MarkerScale() const;
    void PlayOut();

private:
    Platform::Ref<Marker> m_markerSource;
    std::vector<Marker*> m_markers;

public:
    PLATFORM_FIELDS(MarkerGroup, m_markerSource)
};

}  // namespace MyProject::ConnectTheDots

#pragma once
#include <utility>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerCircle.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerCollider.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerNumberCircle.h"

namespace MyProject {
class ConnectTheDotsMissionMaster;
}

namespace MyProject::ConnectTheDots {

struct MarkerData;
class MarkerDataAsset;

// One dot: the dot itself, its hit area, a large labelled circle until it is reached and a small badge
// after. It holds no rules; the controller says when it was reached or missed.
class Marker final : public Sorvel::CacheableBehaviour {
public:
    void Initialize(const MarkerData& markerData, int markerCount, const ConnectTheDotsMissionMaster& connectTheDotsMissionMaster,
                    float circleLargeScale);
    // The large circle shrinks away, then the badge grows in; the dot answers no hit from the start.
    Platform::Task<> OnAsync();
    // The wrong-dot pulse; a new one replaces a running one.
    void PlayScale();
    Platform::Sequence PlayOut() const;

    int Number() const { return m_number; }
    bool IsReached() const { return m_collider && !m_collider->IsEnabled(); }
    MarkerCircle* Circle() const { return m_circle.Get(); }
    MarkerCollider* Collider() const { return m_collider.Get(); }
    MarkerNumberCircleLarge* NumberCircleLarge() const { return m_numberCircleLarge.Get(); }
    MarkerNumberCircleSmall* NumberCircleSmall() const { return m_numberCircleSmall.Get(); }
    MarkerNumberTexts* NumberTexts() const { return m_numberTexts.Get(); }
    int SortingOrder() const { return m_sortingGroup ? m_sortingGroup->sortingOrder() : 0; }

private:
    template <class T>
    T& Required(const Platform::Ref<T>& ref, const char* name) const;

    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<MarkerCircle> m_circle;
    Platform::Ref<MarkerCollider> m_collider;
    Platform::Ref<MarkerNumberCircleLarge> m_numberCircleLarge;
    Platform::Ref<MarkerNumberCircleSmall> m_numberCircleSmall;
    Platform::Ref<MarkerNumberTexts> m_numberTexts;
    float m_scaleEndValue = 1.3f;
    float m_scaleDuration = 0.12f;
    Platform::Ease m_scaleEase = Platform::Ease::OutQuad;
    float m_onInterval = 0.05f;

    Platform::Tween m_scaleTween;
    int m_number = 0;

public:
    PLATFORM_FIELDS(Marker, m_defaultTransform, m_sortingGroup, m_circle, m_collider, m_numberCircleLarge, m_numberCircleSmall, m_numberTexts,
                    m_scaleEndValue, m_scaleDuration, m_scaleEase, m_onInterval)
};

// The dots of the current picture, copied from the hidden template under this node in file order.
class MarkerGroup final : public Sorvel::CacheableBehaviour {
public:
    void Create(const MarkerDataAsset& markerDataAsset, const ConnectTheDotsMissionMaster& connectTheDotsMissionMaster);
    // The first dot in file order whose hit area holds the world point, and its number; (false, -1) for none.
    std::pair<bool, int> IsHit(float x, float y) const;
    // Platform::ArgumentOutOfRangeException naming the number when no dot has it.
    glm::vec3 GetCirclePosition(int number) const;
    // The dot after the one reached gets the larger hit area; the reached one plays its animation.
    Platform::Task<> OnAsync(int number, int nextNumber);
    void PlayScale(int number);
    Platform::Sequence PlayOut() const;

    // Null when no dot has the number.
    Marker* Find(int number) const;
    const std::vector<Marker*>& Markers() const { return m_markerArray; }

private:
    Marker& Get(int number) const;

    Platform::Ref<Marker> m_markerSource;
    std::vector<Marker*> m_markerArray;

public:
    PLATFORM_FIELDS(MarkerGroup, m_markerSource)
};

}  // namespace MyProject::ConnectTheDots

#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(Marker, ConnectTheDotsMarker, "ConnectTheDots::Marker");
PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerGroup, ConnectTheDotsMarkerGroup, "ConnectTheDots::MarkerGroup");

namespace {
constexpr float kCircleSeconds = 0.1f;
}  // namespace

void Marker::Initialize(const MarkerData& markerData, int markerCount, MarkerSerialNumberType type, int startNumberOffset, float circleLargeScale) {
    Platform::Node* node = GetNode();
    node->SetLocalPosition({markerData.Position.x, markerData.Position.y, 0.0f});
    m_defaultScale = node->LocalScale();
    m_number = markerData.Number;
    m_isReached = false;
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(WorkConnectTheDotsUtils::MarkerSortingOrder(markerCount, m_number));
    if (auto* group = m_numberCircleSmallSortingGroup.Get())
        group->SetSortingOrder(WorkConnectTheDotsUtils::BadgeSortingOrder(markerCount, m_number));
    if (auto* large = m_numberCircleLarge.Get()) {
        large->SetActive(true);
        large->SetLocalScale({circleLargeScale, circleLargeScale, 1.0f});
    }
    if (auto* small = m_numberCircleSmall.Get()) small->SetActive(false);
    const std::string label = WorkConnectTheDotsUtils::GetDisplayText(type, m_number + startNumberOffset);
    for (const Platform::Ref<Platform::TextMesh>& text : m_numberTexts)
        if (text) text->SetText(label);
}

glm::vec3 Marker::CirclePosition() const { return m_circle ? m_circle->GetNode()->Position() : GetNode()->Position(); }

Platform::Task<> Marker::OnAsync() {
    m_isReached = true;
    const Platform::Ref<Platform::Component> alive(this);
    const Platform::CancellationToken token = GetNode()->DestroyToken();
    if (Platform::Node* large = m_numberCircleLarge.Get()) {
        co_await Platform::ToTask(Platform::DOScale(large, 0.0f, kCircleSeconds).SetEase(Platform::Ease::Linear).SetLink(large), token);
        if (!alive) co_return;
        large->SetActive(false);
    }
    co_await Platform::DelaySeconds(m_onInterval, false, Platform::PlayerLoopTiming::Update, token);
    if (!alive) co_return;
    if (Platform::Node* small = m_numberCircleSmall.Get()) {
        small->SetActive(true);
        small->SetLocalScale({0.0f, 0.0f, 1.0f});
        co_await Platform::ToTask(Platform::DOScale(small, glm::vec3(1.0f), kCircleSeconds).SetEase(Platform::Ease::Linear).SetLink(small), token);
    }
}

void Marker::PlayScale() {
    m_pulse.Kill();
    Platform::Node* node = GetNode();
    node->SetLocalScale(m_defaultScale);
    m_pulse = Platform::DOScale(node, m_defaultScale * m_scaleEndValue, m_scaleDuration)
                  .SetEase(m_scaleEase)
                  .SetLoops(2, Platform::LoopType::Yoyo)
                  .SetLink(node);
}

void Marker::PlayOut() {
    if (auto* circle = m_circle.Get()) Platform::DOFade(circle, 0.0f, m_fadeDuration).SetLink(circle->GetNode());
    if (auto* badge = m_numberCircleSmallSprite.Get()) Platform::DOFade(badge, 0.0f, m_fadeDuration).SetLink(badge->GetNode());
    for (const Platform::Ref<Platform::TextMesh>& text : m_numberTexts)
        if (text) Platform::DOFade(text.Get(), 0.0f, m_fadeDuration).SetLink(text->GetNode());
}

void MarkerGroup::Create(const MarkerDataAsset& data, MarkerSerialNumberType type, int startNumberOffset) {
    Marker* source = m_markerSource.Get();
    if (!source) throw Platform::NullReferenceException("ConnectTheDots::MarkerGroup.m_markerSource");
    for (Marker* marker : m_markers)
        if (marker) Platform::Destroy(marker->GetNode());
    m_markers.clear();
    source->GetNode()->SetActive(true);
    for (const MarkerData& record : data) {
        Marker* marker = Platform::Instantiate(source, GetNode());
        marker->Initialize(record, data.Count(), type, startNumberOffset, data.CircleLargeScale);
        m_markers.push_back(marker);
    }
    source->GetNode()->SetActive(false);
}

Marker* MarkerGroup::Find(int number) const {
    for (Marker* marker : m_markers)
        if (marker->Number() == number) return marker;
    return nullptr;
}

float MarkerGroup::MarkerScale() const { return m_markerSource ? m_markerSource->GetNode()->LocalScale().x : 1.0f; }

void MarkerGroup::PlayOut() {
    for (Marker* marker : m_markers) marker->PlayOut();
}

}  // namespace MyProject::ConnectTheDots

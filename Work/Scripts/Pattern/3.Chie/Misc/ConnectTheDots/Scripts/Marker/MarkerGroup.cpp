/*
 * Builds the dots of one picture from a template and plays their reactions. Create makes a marker
 * per record and Marker::Initialize sets its place, drawing order, label and hit size. After that
 * IsHit tells which dot is under a point, and OnAsync or PlayScale shows the outcome the caller
 * decided on. All of them work on m_markerArray, which each Create replaces, so marker pointers
 * must not be kept across that call.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(Marker, ConnectTheDotsMarker, "ConnectTheDots::Marker");
PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerGroup, ConnectTheDotsMarkerGroup, "ConnectTheDots::MarkerGroup");

template <class T>
T& Marker::Required(const Platform::Ref<T>& ref, const char* name) const {
    // The name goes into the message, so an unset reference can be traced to its field.
    if (!ref) throw Platform::NullReferenceException(std::string("ConnectTheDots::Marker.") + name);
    return *ref.Get();
}

void Marker::Initialize(const MarkerData& markerData, int markerCount, const ConnectTheDotsMissionMaster& connectTheDotsMissionMaster,
                        float circleLargeScale) {
    GetNode()->SetLocalPosition({markerData.Position.x, markerData.Position.y, 0.0f});
    m_number = markerData.Number;
    // The group's order and the badge's order both come from the marker count and the number, so
    // every marker of a picture must be given the same count.
    Required(m_sortingGroup, "m_sortingGroup").SetSortingOrder(WorkConnectTheDotsUtils::MarkerSortingOrder(markerCount, m_number));
    MarkerNumberCircleSmall& small = Required(m_numberCircleSmall, "m_numberCircleSmall");
    small.SetSortingOrder(WorkConnectTheDotsUtils::BadgeSortingOrder(markerCount, m_number));
    Platform::Node* large = Required(m_numberCircleLarge, "m_numberCircleLarge").GetNode();
    // Only x and y take the picture's scale; z keeps the template's value.
    large->SetLocalScale({circleLargeScale, circleLargeScale, large->LocalScale().z});
    // The badge stays hidden until OnAsync shows it after the large circle has gone.
    small.GetNode()->SetActive(false);
    // The offset changes only the label: dot 3 with offset 10 is labelled from 13 but is still
    // found and hit as number 3.
    Required(m_numberTexts, "m_numberTexts")
        .Setup(static_cast<MarkerSerialNumberType>(connectTheDotsMissionMaster.MarkerSerialNumberType()),
               m_number + connectTheDotsMissionMaster.StartNumberOffset());
    // OnAsync enlarges a dot when the one before it is reached; dot 2 starts out large because
    // nothing has been reached yet.
    Required(m_collider, "m_collider").SetIsNext(m_number == 2);
}

Platform::Task<> Marker::OnAsync() {
    // Stands before the first wait, so the dot takes no further hits while its animation runs.
    Required(m_collider, "m_collider").Disable();
    MarkerNumberCircleLarge& large = Required(m_numberCircleLarge, "m_numberCircleLarge");
    MarkerNumberCircleSmall& small = Required(m_numberCircleSmall, "m_numberCircleSmall");
    // The marker can be destroyed during a wait, for instance by a new Create, so this reference
    // is tested after the waits and before members are touched again.
    const Platform::Ref<Platform::Component> alive(this);
    co_await large.PlayOutAsync();
    if (!alive) co_return;
    large.GetNode()->SetActive(false);
    // The pause is tied to the node's destroy token, so it does not outlast the dot.
    co_await Platform::DelaySeconds(m_onInterval, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    if (!alive) co_return;
    small.GetNode()->SetActive(true);
    co_await small.PlayInAsync();
}

void Marker::PlayScale() {
    // The running pulse is killed and the resting scale restored before a new one starts.
    // Otherwise a pulse cut off at 1.2 would take 1.2 as its start and swing back to that, leaving
    // the dot enlarged.
    m_scaleTween.Kill();
    Platform::Node* node = GetNode();
    Sorvel::DefaultTransform& defaults = Required(m_defaultTransform, "m_defaultTransform");
    defaults.Initialize();
    node->SetLocalScale(defaults.DefaultLocalScale());
    // Two yoyo loops go out and back: with the default values the scale rises to 1.3 in 0.12
    // seconds and returns in another 0.12.
    m_scaleTween = Platform::DOScale(node, glm::vec3(m_scaleEndValue), m_scaleDuration)
                       .SetEase(m_scaleEase)
                       .SetLoops(2, Platform::LoopType::Yoyo)
                       .SetLink(node);
}

Platform::Sequence Marker::PlayOut() const {
    // Both fades are inserted at time 0, so badge and dot vanish together.
    return Platform::Sequence::Create()
        .Insert(0.0f, Required(m_numberCircleSmall, "m_numberCircleSmall").PlayOut())
        .Insert(0.0f, Required(m_circle, "m_circle").PlayOut());
}

void MarkerGroup::Create(const MarkerDataAsset& markerDataAsset, const ConnectTheDotsMissionMaster& connectTheDotsMissionMaster) {
    Marker* source = m_markerSource.Get();
    if (!source) throw Platform::NullReferenceException("ConnectTheDots::MarkerGroup.m_markerSource");
    // Dots of the previous picture are destroyed before the list is cleared, since the list is how
    // they are found.
    for (Marker* marker : m_markerArray)
        if (marker) Platform::Destroy(marker->GetNode());
    m_markerArray.clear();
    // The template is active while it is copied, so the copies start active, and it is hidden
    // again after the loop.
    source->GetNode()->SetActive(true);
    m_markerArray.reserve(static_cast<size_t>(markerDataAsset.Count()));
    for (const MarkerData& record : markerDataAsset) {
        Marker* marker = Platform::Instantiate(source, GetNode());
        m_markerArray.push_back(marker);
        marker->Initialize(record, markerDataAsset.Count(), connectTheDotsMissionMaster, markerDataAsset.CircleLargeScale);
    }
    source->GetNode()->SetActive(false);
}

std::pair<bool, int> MarkerGroup::IsHit(float x, float y) const {
    // Where hit areas overlap, the earlier marker in the list wins, even if a later one is the
    // next dot to enter.
    for (const Marker* marker : m_markerArray)
        if (marker->Collider() && marker->Collider()->IsHit(x, y)) return {true, marker->Number()};
    return {false, -1};
}

Marker* MarkerGroup::Find(int number) const {
    for (Marker* marker : m_markerArray)
        if (marker->Number() == number) return marker;
    return nullptr;
}

// The throwing counterpart of Find, for callers that cannot go on without the dot.
Marker& MarkerGroup::Get(int number) const {
    Marker* marker = Find(number);
    if (!marker) throw Platform::ArgumentOutOfRangeException("number: no dot numbered " + std::to_string(number));
    return *marker;
}

glm::vec3 MarkerGroup::GetCirclePosition(int number) const {
    const Marker& marker = Get(number);
    if (!marker.Circle()) throw Platform::NullReferenceException("ConnectTheDots::Marker.m_circle");
    return marker.Circle()->Position();
}

Platform::Task<> MarkerGroup::OnAsync(int number, int nextNumber) {
    // This is a plain function that returns the dot's task, so the next dot grows during the call
    // itself, before anyone awaits the result. After the last dot Find gives null and the step is
    // skipped.
    if (Marker* next = Find(nextNumber); next && next->Collider()) next->Collider()->SetIsNext(true);
    return Get(number).OnAsync();
}

void MarkerGroup::PlayScale(int number) { Get(number).PlayScale(); }

Platform::Sequence MarkerGroup::PlayOut() const {
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Every dot starts at time 0, so the whole sequence lasts as long as the slowest dot's fade.
    for (const Marker* marker : m_markerArray) sequence.Insert(0.0f, marker->PlayOut());
    return sequence;
}

}  // namespace MyProject::ConnectTheDots

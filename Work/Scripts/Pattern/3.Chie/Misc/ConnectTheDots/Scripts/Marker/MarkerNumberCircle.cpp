/*
 * Animates and labels the two circles of a dot. The large circle shrinks to nothing and the small
 * one grows from nothing over the same time, both as tasks bound to their node. The small circle
 * can later fade out through its TweenClearFade, while the texts component writes one label into
 * its text meshes.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerNumberCircle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerNumberCircleLarge, ConnectTheDotsMarkerNumberCircleLarge, "ConnectTheDots::MarkerNumberCircleLarge");
PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerNumberCircleSmall, ConnectTheDotsMarkerNumberCircleSmall, "ConnectTheDots::MarkerNumberCircleSmall");
PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerNumberTexts, ConnectTheDotsMarkerNumberTexts, "ConnectTheDots::MarkerNumberTexts");

namespace {
constexpr float kScaleSeconds = 0.1f;
}  // namespace

Platform::Task<> MarkerNumberCircleLarge::PlayOutAsync() {
    Platform::Node* node = GetNode();
    // The link ties the tween to the node and the token ties the wait to it, so a caller is not
    // left waiting on a destroyed circle.
    co_await Platform::ToTask(Platform::DOScale(node, 0.0f, kScaleSeconds).SetEase(Platform::Ease::Linear).SetLink(node), node->DestroyToken());
}

void MarkerNumberCircleSmall::SetSortingOrder(int order) {
    if (!m_sortingGroup) throw Platform::NullReferenceException("ConnectTheDots::MarkerNumberCircleSmall.m_sortingGroup");
    m_sortingGroup->SetSortingOrder(order);
}

// Reading tolerates a missing sorting group and answers 0, whereas SetSortingOrder throws.
int MarkerNumberCircleSmall::SortingOrder() const { return m_sortingGroup ? m_sortingGroup->sortingOrder() : 0; }

Platform::Task<> MarkerNumberCircleSmall::PlayInAsync() {
    Platform::Node* node = GetNode();
    // The tween starts from the current scale, so without this a badge already at scale 1 would
    // show no growth.
    node->SetLocalScale(glm::vec3(0.0f));
    co_await Platform::ToTask(Platform::DOScale(node, 1.0f, kScaleSeconds).SetEase(Platform::Ease::Linear).SetLink(node), node->DestroyToken());
}

Platform::Sequence MarkerNumberCircleSmall::PlayOut() const {
    // Only the fade component is checked here; a missing picture or label makes
    // TweenClearFade::PlayOut throw its own exception.
    if (!m_tweenClearFade) throw Platform::NullReferenceException("ConnectTheDots::MarkerNumberCircleSmall.m_tweenClearFade");
    return Platform::Sequence::Create()
        .Insert(0.0f, m_tweenClearFade->PlayOut(m_spriteRenderer.Get()))
        .Insert(0.0f, m_tweenClearFade->PlayOut(m_text.Get()))
        .SetLink(GetNode());
}

void MarkerNumberTexts::Setup(MarkerSerialNumberType serialNumberType, int number) {
    // Built once and shared, so the texts of a dot cannot disagree.
    const std::string label = WorkConnectTheDotsUtils::GetDisplayText(serialNumberType, number);
    for (const Platform::Ref<Platform::TextMesh>& text : m_texts)
        if (text) text->SetText(label);
}

std::vector<std::string> MarkerNumberTexts::Texts() const {
    std::vector<std::string> out;
    // An empty slot yields an empty string instead of being skipped, so the indices match those of
    // m_texts.
    for (const Platform::Ref<Platform::TextMesh>& text : m_texts) out.emplace_back(text ? std::string(text->text()) : std::string());
    return out;
}

}  // namespace MyProject::ConnectTheDots

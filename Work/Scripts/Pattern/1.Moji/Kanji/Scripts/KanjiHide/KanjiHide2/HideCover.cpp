#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/HideCover.h"

#include <vector>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Kanji::KanjiHide::KanjiHide2 {

PLATFORM_REGISTER_COMPONENT(HideCover, HideCover);

void HideCover::Play() {
    Stop();
    Platform::Node* node = GetNode();
    const float d = m_blackDistance;
    const std::vector<glm::vec3> corners{{d, d, 0.0f}, {d, -d, 0.0f}, {-d, -d, 0.0f}, {-d, d, 0.0f}};
    const int count = static_cast<int>(corners.size());
    const int shift = ((m_shiftCount % count) + count) % count;
    // The closed path: from the start through the corners in turn and back to the start.
    std::vector<glm::vec3> path{node->LocalPosition()};
    for (int i = 0; i < count; ++i) path.push_back(corners[static_cast<size_t>((i + shift) % count)]);
    path.push_back(path.front());
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    if (length <= 0.0f) return;
    // One move per leg, each as long in time as in distance, so the cover keeps one speed.
    Platform::Sequence lap = Platform::Sequence::Create();
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        if (leg <= 0.0f) continue;
        lap.Append(Platform::DOLocalMove(node, path[i], m_blackDuration * leg / length).SetEase(Platform::Ease::Linear));
    }
    m_tween = lap.SetEase(Platform::Ease::Linear).SetLoops(-1, Platform::LoopType::Restart).SetLink(node);
}

void HideCover::Stop() {
    if (m_tween.IsActive()) m_tween.Kill(false);
    m_tween = {};
}

bool HideCover::IsPlaying() const { return m_tween.IsActive() && m_tween.IsPlaying(); }

void HideCover::OnDestroy() { Stop(); }

}  // namespace MyProject::Kanji::KanjiHide::KanjiHide2

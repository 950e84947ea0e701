/*
 * Adds steps to a sequence the caller passes in: one function reads a formula aloud part by part,
 * the other gathers pictures into one grid. The voices, hops, moves and scaling wait until the
 * sequence reaches them. Only the change of the pictures' parent happens during the call itself.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountFormula.h"
#include <functional>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tweens.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSelectTotalCount {

void AppendFormulaReading(const Platform::Sequence& sequence, const Platform::Component* owner, const std::array<UITweenJumpOneShot*, 4>& parts,
                          int firstValue, int secondValue, float interval) {
    // The callbacks run later, so they hold references that are looked up at that time instead of
    // plain pointers. Without the owner a step does nothing; without its part the voice still
    // plays and only the hop is skipped.
    const Platform::Ref<const Platform::Component> self(owner);
    const std::array<std::function<void(const Platform::Component*)>, 4> voices{
        [firstValue](const Platform::Component* c) { VoiceNumberTypeExtensionMethods::Play(c, firstValue); },
        [plus = WorkTexts::Shipped("formula.plus").voice](const Platform::Component* c) { VoicePlayer::Play(c, plus); },
        [secondValue](const Platform::Component* c) { VoiceNumberTypeExtensionMethods::Play(c, secondValue); },
        [equal = WorkTexts::Shipped("formula.equal").voice](const Platform::Component* c) { VoicePlayer::Play(c, equal); }};
    for (size_t k = 0; k < parts.size(); ++k) {
        // The gap goes between parts only: with an interval of 0.5 the four callbacks fall 0, 0.5,
        // 1 and 1.5 after the sequence's end so far. No step waits for its voice to finish, so the
        // interval alone keeps the readings apart.
        if (k > 0) sequence.AppendInterval(interval);
        const Platform::Ref<UITweenJumpOneShot> hop(parts[k]);
        sequence.AppendCallback([self, hop, voice = voices[k]] {
            const Platform::Component* c = self.Get();
            if (!c) return;
            voice(c);
            if (auto* h = hop.Get()) h->PlayTween();
        });
    }
}

void JoinGathering(const Platform::Sequence& sequence, const std::vector<SpriteButtonWithNumberSimple*>& pictures, const Gathering& gathering) {
    constexpr int kColumns = 5;
    const std::vector<glm::vec2> cells = LayoutPositionCalculator::GetPositions(static_cast<int>(pictures.size()), kColumns, gathering.spacing);
    for (size_t k = 0; k < pictures.size(); ++k) {
        Platform::Node* node = pictures[k]->GetNode();
        // The move below works in local coordinates, so the picture has to be under the new parent
        // before a cell of the grid can be its target.
        Sorvel::NodeExtensionMethods::SetParent(node, gathering.parent);
        // With a delay of 0.1 the seventh picture (k = 6) starts 0.6 after the first and goes to
        // the second cell of the second row.
        const float delay = gathering.delay * static_cast<float>(k);
        sequence.Join(Platform::DOLocalMove(node, glm::vec3(cells[k], 0.0f), gathering.duration).SetEase(gathering.ease).SetDelay(delay));
        Platform::Node* scaled = gathering.isSprite && node->ChildCount() > 0 ? node->GetChild(0) : node;
        sequence.Join(
            Platform::DOScale(scaled, gathering.scale, gathering.duration).SetRelative(gathering.isRelative).SetEase(gathering.ease).SetDelay(delay));
    }
}

}  // namespace MyProject::NumberSelectTotalCount

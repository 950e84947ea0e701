/*
 * Builds the progress bar's entrance as one sequence linked to this node and returns it to the
 * caller. Appended steps run one after another and joined steps run together, so the order of the
 * calls below is the order on screen. With the default timings and three base pictures it takes
 * 0.3 s of fades, 0.4 s of flash and 0.25 s of pop, 0.95 s in all.
 */
#include "Base/Scripts/Work/Tween/TweenProgressBarIn.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenProgressBarIn, TweenProgressBarIn);

Platform::AnimationCurve TweenProgressBarInSetting::NumberScaleAnimationCurve() const {
    std::vector<Platform::Keyframe> keys;
    keys.reserve(m_numberScaleAnimationCurve.size());
    for (const auto& key : m_numberScaleAnimationCurve) keys.emplace_back(key.x, key.y);
    return Platform::AnimationCurve(std::move(keys));
}

Platform::Tween TweenProgressBarIn::PlayCore() {
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    for (auto& ref : m_baseImageArray) {
        auto* image = ref.Get();
        if (!image) continue;
        // The target is the picture's own alpha, read as the sequence is built: one at 0.6 fades
        // from 0 to 0.6, not to full.
        sequence.Append(Platform::DOFade(image, image->color().a, m_setting.FadeDuration()).From(0.0f).SetEase(m_setting.FadeEase()));
    }
    bool isFirst = true;
    for (auto& ref : m_onImageArray) {
        auto* image = ref.Get();
        if (!image) continue;
        // Two yoyo loops go up to 1 and back to 0, so the flash lasts twice AppearDuration and
        // leaves the dots dark.
        Platform::Tween flash = Platform::DOFade(image, 1.0f, m_setting.AppearDuration())
                                    .From(0.0f)
                                    .SetEase(m_setting.AppearEase())
                                    .SetLoops(2, Platform::LoopType::Yoyo);
        if (isFirst) sequence.Append(flash);
        else sequence.Join(flash);
        // Cleared only once a picture was found; otherwise an empty first entry would make the
        // next flash join the last base fade instead of following it.
        isFirst = false;
    }
    if (auto* number = m_number1Image.Get()) {
        Platform::Node* node = number->GetNode();
        // Grows to the scale the node has now, so it must not be at 0 when this is built.
        Platform::Tween pop = Platform::DOScale(node, node->LocalScale(), m_setting.NumberScaleDuration()).From(0.0f);
        Platform::AnimationCurve curve = m_setting.NumberScaleAnimationCurve();
        if (curve.length() > 0) pop.SetEase(curve);
        else pop.SetEase(Platform::Ease::OutBack);
        sequence.Append(pop);
    }
    Platform::Ref<Platform::Node> self(GetNode());
    sequence.AppendCallback([self] {
        if (auto* node = self.Get()) node->SetActive(false);
    });
    return sequence;
}

}  // namespace MyProject

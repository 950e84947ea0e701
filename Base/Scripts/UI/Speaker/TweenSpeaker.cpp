/*
 * Pulses a speaker icon for roughly the length of a voice. Play builds one sequence: enlarge,
 * wait, then alternate the on and off pictures; its completion restores the off picture, the
 * default scale and the playing flag.
 */
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include <cmath>
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenSpeaker, TweenSpeaker);

void TweenSpeaker::Play(const Sorvel::StoppableAudioHandle& handle) { Play(handle.Length()); }

void TweenSpeaker::Show(const Platform::AssetRef<Platform::Sprite>& sprite) {
    if (auto* image = m_image.Get()) image->SetSprite(sprite.Shared());
}

void TweenSpeaker::SetScale(float factor) {
    // Scales from the default, not the current scale, so repeated plays stay at 1.2 and never
    // reach 1.44.
    if (auto* defaults = m_defaultTransform.Get()) defaults->GetNode()->SetLocalScale(defaults->DefaultLocalScale() * factor);
}

void TweenSpeaker::Play(float length) {
    if (length <= 0.0001f) return;
    // Comes before the flag is raised, because an earlier sequence's OnComplete clears it.
    m_tweenList.CompleteAll();
    m_isPlaying = true;
    // The callbacks hold a Ref and test it, as the component may be gone when they run.
    Platform::Ref<TweenSpeaker> self(this);
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode()).SetUpdate(true).OnComplete([self] {
        TweenSpeaker* s = self.Get();
        if (!s) return;
        s->m_isPlaying = false;
        s->Show(s->m_spriteOff);
        s->SetScale(1.0f);
    });
    m_tweenList.Add(sequence);
    sequence.AppendCallback([self] {
        if (auto* s = self.Get()) s->SetScale(SCALE);
    });
    sequence.AppendInterval(INTERVAL);
    // Halves go to the even count, in single precision.
    const int n = static_cast<int>(std::nearbyint(length / (INTERVAL * 2.0f)));
    // A length of 1.0 gives 1.0 / 0.44 = 2.27, so two pulses and 0.22 + 2 * 0.44 = 1.1 s in all; a
    // length of 0.2 gives none, only the enlarged icon for 0.22 s.
    for (int i = 0; i < n; ++i) {
        sequence.AppendCallback([self] {
            if (auto* s = self.Get()) s->Show(s->m_spriteOn);
        });
        sequence.AppendInterval(INTERVAL);
        sequence.AppendCallback([self] {
            if (auto* s = self.Get()) s->Show(s->m_spriteOff);
        });
        sequence.AppendInterval(INTERVAL);
    }
}

}  // namespace MyProject

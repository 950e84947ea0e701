#pragma once
#include <memory>
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

// The speaker icon beside a spoken title: enlarged and pulsing between its on and off pictures for
// about as long as the voice lasts, on its own (unscaled) clock.
class TweenSpeaker final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float SCALE = 1.2f;
    static constexpr float INTERVAL = 0.22f;

    void Play(const Sorvel::StoppableAudioHandle& handle);
    // A length of 0.0001 s or less changes nothing.
    void Play(float length);
    void Stop() { m_tweenList.CompleteAll(); }
    bool IsPlaying() const { return m_isPlaying; }

    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<Sorvel::DefaultTransform> m_defaultTransform;
    Platform::AssetRef<Platform::Sprite> m_spriteOff;
    Platform::AssetRef<Platform::Sprite> m_spriteOn;

private:
    void Show(const Platform::AssetRef<Platform::Sprite>& sprite);
    void SetScale(float factor);

    TweenList m_tweenList;
    bool m_isPlaying = false;
    PLATFORM_FIELDS(TweenSpeaker, m_image, m_defaultTransform, m_spriteOff, m_spriteOn)
};

}  // namespace MyProject

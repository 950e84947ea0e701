#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class SealMaster;

struct SealButtonData {
    const SealMaster* Seal = nullptr;
    // The seal the item had before: ringed and labelled "keep".
    bool IsSelected = false;
    std::function<void()> OnClick;
};

// One seal on offer.
class SealButton final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(const SealButtonData& data);
    void Dispose() override;
    ButtonEvent* Button() const { return m_button.Get(); }
    bool ShowsKeep() const;

private:
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_keepCircle;
    Platform::Ref<Platform::Node> m_keepText;
    PLATFORM_FIELDS(SealButton, m_sealIcon, m_button, m_keepCircle, m_keepText)
};

// A decoration that turns slowly; every instance stands at the same angle.
class TweenCircle final : public Sorvel::CacheableBehaviour {
public:
    static float Value();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace MyProject

#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace MyProject::NumberSelectOrder7 {

// One empty place of the line or the grid; the card is dropped on the drop area below it, and its
// number shows only in the count after a right drop.
class IconPanel final : public Sorvel::CacheableBehaviour {
public:
    CorrectNumberEffect* GetCorrectNumberEffect() const { return m_correctNumberEffect.Get(); }

    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;

protected:
    void Awake() override;

public:
    PLATFORM_FIELDS(IconPanel, m_correctNumberEffect)
};

}  // namespace MyProject::NumberSelectOrder7

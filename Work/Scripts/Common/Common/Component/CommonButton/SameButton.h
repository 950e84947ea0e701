/*
 * An answer button that passes its click handler on to its ButtonEvent.
 */
#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"

namespace MyProject {


// The "same" answer of the comparison works.
class SameButton final : public Sorvel::CacheableBehaviour {
public:
    // Throws NullReferenceException when m_button is not set.
    void SetOnClick(std::function<void()> onClick);

private:
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(SameButton, m_button)
};

}  // namespace MyProject

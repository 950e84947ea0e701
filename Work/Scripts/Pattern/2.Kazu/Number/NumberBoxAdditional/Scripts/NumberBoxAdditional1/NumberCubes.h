#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Work/Scripts/Common/Common/Component/MoveObjectCore/MoveObjectCore.h"

namespace MyProject::NumberBoxAdditional {

// A box of cubes the child carries: its body is the shared move-object widget, which tells when the
// box comes to lie wholly inside the tray and when it leaves.
class NumberCubes final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int number, std::function<void()> onBeginDrag, std::function<void()> onEndDrag, std::function<void()> onEnterTray,
               std::function<void()> onExitTray);
    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    MoveObjectCore::MoveObjectCore* Core() const { return m_core.Get(); }

private:
    Platform::Ref<MoveObjectCore::MoveObjectCore> m_core;
    int m_number = 0;
    PLATFORM_FIELDS(NumberCubes, m_core)
};

// Marks the cube pictures of a box template.
class NumberCube final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject::NumberBoxAdditional

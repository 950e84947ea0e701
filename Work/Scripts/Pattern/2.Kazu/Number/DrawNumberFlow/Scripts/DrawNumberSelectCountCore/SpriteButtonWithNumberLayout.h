#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonLayoutMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::DrawNumberSelectCountCore {

// The copies of one picture to count: a tap shows and reads the copy's number in first-tap order.
class SpriteButtonWithNumberLayout final : public Sorvel::CacheableBehaviour {
public:
    // layout may be null only for a count of 0, which shows nothing.
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, const CommonLayoutMaster* layout, float layoutSpacing, IWorkMixScene* scene);
    // The copies counted aloud in layout order, then the count read; at once without copies.
    Platform::Task<> PlayCorrectAsync();
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    PLATFORM_FIELDS(SpriteButtonWithNumberLayout, m_parent, m_spriteButtonSource)

private:
    std::shared_ptr<TouchNumbers> m_touchNumbers;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::DrawNumberSelectCountCore

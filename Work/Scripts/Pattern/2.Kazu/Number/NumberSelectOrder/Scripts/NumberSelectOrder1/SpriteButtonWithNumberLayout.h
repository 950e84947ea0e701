#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectOrder1 {

// The row of pictures with the arrow over the asked one. A tap shows the picture's place counted from
// the asked side, so touching the same picture twice shows the same number.
class SpriteButtonWithNumberLayout final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, int correctIndex, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, float layoutSpacing, bool isRight,
               IWorkMixScene* scene);
    // The places 1, 2, 3 ... from the asked side up to and including place correctIndex + 1.
    Platform::Task<> PlayCorrectAsync(int correctIndex, bool isRight);
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }
    Platform::Node* Arrow() const { return m_arrow.Get(); }

    // The place a picture shows when tapped: counted from the right or from the left.
    static int PlaceOf(int index, int count, bool isRight) { return isRight ? count - index : index + 1; }

private:
    Platform::Ref<Platform::Node> m_arrow;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    PLATFORM_FIELDS(SpriteButtonWithNumberLayout, m_arrow, m_spriteButtonSource)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectOrder1

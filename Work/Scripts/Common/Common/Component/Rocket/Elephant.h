/*
 * Declares a component that pairs a list of walking sprites with an ElephantCore, the part that
 * handles drags and movement. Setup takes the scene and two places in the same form as
 * ElephantCore::Setup, plus the sprites. The frame index and elapsed time are kept here, apart
 * from the movement state in the core.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/Rocket/ElephantCore.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::MoveRocket {

// The rocket work's elephant: its walking frames, on unscaled time, over the part that follows the
// finger.
class Elephant final : public Sorvel::CacheableBehaviour {
public:
    void Setup(IWorkMixScene* workMixScene, std::vector<std::shared_ptr<Platform::Sprite>> sprites, glm::vec2 currentPosition,
               glm::vec2 nextPosition);
    void SetIsCleared(bool isCleared);
    void SetIsEnded(bool isEnded);

    int Frame() const { return m_frame; }

protected:
    void Update() override;

private:
    void Show(int frame);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ElephantCore> m_elephantCore;
    float m_duration = 0.2f;
    std::vector<std::shared_ptr<Platform::Sprite>> m_sprites;
    int m_frame = 0;
    float m_elapsedTime = 0.0f;
    bool m_isSetup = false;
    // Only the two references and the frame duration are listed as fields; the sprites come
    // through Setup.
    PLATFORM_FIELDS(Elephant, m_spriteRenderer, m_elephantCore, m_duration)
};

}  // namespace MyProject::MoveRocket

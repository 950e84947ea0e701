/*
 * Loops a list of sprites as an animation and passes the movement and the cleared and ended flags
 * to the core. Update does nothing until Setup has run with at least one sprite.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/Elephant.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Rocket/ElephantCore.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(Elephant, Elephant);

void Elephant::Setup(IWorkMixScene* workMixScene, std::vector<std::shared_ptr<Platform::Sprite>> sprites, glm::vec2 currentPosition,
                     glm::vec2 nextPosition) {
    ElephantCore* core = m_elephantCore.Get();
    // Tested before any field changes, so a failed Setup leaves the running animation alone.
    if (!core) throw Platform::NullReferenceException();
    m_sprites = std::move(sprites);
    m_elapsedTime = 0.0f;
    Show(0);
    m_isSetup = true;
    core->Setup(workMixScene, currentPosition, nextPosition);
}

void Elephant::SetIsCleared(bool isCleared) {
    if (auto* core = m_elephantCore.Get()) core->IsCleared = isCleared;
}

void Elephant::SetIsEnded(bool isEnded) {
    if (auto* core = m_elephantCore.Get()) core->IsEnded = isEnded;
}

void Elephant::Show(int frame) {
    m_frame = frame;
    auto* renderer = m_spriteRenderer.Get();
    // The bound check lets Setup show frame 0 even when the list is empty.
    if (renderer && frame < static_cast<int>(m_sprites.size())) renderer->SetSprite(m_sprites[frame]);
}

void Elephant::Update() {
    if (!m_isSetup || m_sprites.empty()) return;
    // Unscaled time keeps the frames turning when the time scale is 0.
    m_elapsedTime += Platform::Time::unscaledDeltaTime();
    // A long frame steps once; the rest carries over.
    if (m_elapsedTime >= m_duration) {
        // With a duration of 0.1 and 0.25 elapsed, one frame advances and 0.15 remains, enough for
        // another step on the next Update.
        m_elapsedTime -= m_duration;
        Show((m_frame + 1) % static_cast<int>(m_sprites.size()));
    }
}

}  // namespace MyProject::MoveRocket

/*
 * Starts a particle system at once or after m_delay seconds, without making the caller wait.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/ParticleStar.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ParticleStar, ParticleStar);

void ParticleStar::Play(bool isDelay) { PlayAsync(isDelay).Forget(); }

Platform::Task<void> ParticleStar::PlayAsync(bool isDelay) {
    // The wait carries the node's destroy token, so it is tied to the node's life; m_uiParticle is
    // looked up afterwards.
    if (isDelay) co_await Platform::DelaySeconds(m_delay, true, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    if (auto* particle = m_uiParticle.Get()) particle->Play();
}

}  // namespace MyProject

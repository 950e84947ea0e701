/*
 * Small wrappers for particle systems that do nothing on a null pointer, so callers can pass an
 * unset reference's Get() straight in without checking it.
 */
#pragma once
#include "Platform/Render/ParticleSystem.h"

namespace MyProject::ParticleSystemExtensionMethods {

inline void PlayIf(Platform::ParticleSystem* self, bool conditional) {
    if (self && conditional) self->Play();
}
inline void StopIf(Platform::ParticleSystem* self, bool conditional) {
    if (self && conditional) self->Stop();
}
inline void SetStartDelay(Platform::ParticleSystem* self, float delay) {
    if (self) self->SetStartDelay(delay);
}

}  // namespace MyProject::ParticleSystemExtensionMethods

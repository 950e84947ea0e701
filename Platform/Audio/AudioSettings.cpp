/*
 * Forwards each clock, output rate, volume and mute call to the one AudioSystem; nothing is cached
 * here, so a reading is as fresh as the system's own.
 */
#include "Platform/Audio/AudioSettings.h"

#include "Platform/Audio/AudioSystem.h"

namespace Platform {

namespace AudioSettings {
double dspTime() { return AudioSystem::Get().DspTime(); }
int outputSampleRate() { return AudioSystem::Get().SampleRate(); }
}  // namespace AudioSettings

namespace AudioListener {
float volume() { return AudioSystem::Get().Volume(); }
void SetVolume(float volume) { AudioSystem::Get().SetVolume(volume); }
bool mute() { return AudioSystem::Get().IsMuted(); }
void SetMute(bool mute) { AudioSystem::Get().SetMute(mute); }
}  // namespace AudioListener

}  // namespace Platform

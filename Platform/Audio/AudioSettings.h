#pragma once

namespace Platform {

// The audio clock of the running engine's mixer.
namespace AudioSettings {
// Seconds of mixer output handed to the output so far; schedule sources on this clock.
double dspTime();
int outputSampleRate();
}  // namespace AudioSettings

// What everything is heard through: one volume and a mute over all sound.
namespace AudioListener {
float volume();
void SetVolume(float volume);  // 0..1
bool mute();
void SetMute(bool mute);
}  // namespace AudioListener

}  // namespace Platform

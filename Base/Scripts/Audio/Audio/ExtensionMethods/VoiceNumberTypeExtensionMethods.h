#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {
class IStoppableVoice;
}

// Number, pieces and connect-the-dots readings.
namespace MyProject::VoiceNumberTypeExtensionMethods {

std::string GetVoiceFileName(int number);
// "common/{number + 43:000}_common.ogg".
std::string GetPieceVoiceFileName(int number);
std::string GetConnectTheDotsVoiceFileName(int number);
Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayConnectTheDotsAsync(int number, const Platform::Component* component);
// Plays the reading of 0..100, nothing otherwise; not awaited.
void Play(const Platform::Component* component, int number, bool isIgnoreTimeScale = false);
// Stops the given voice first.
void Play(const Platform::Component* component, int number, IStoppableVoice* stoppableVoice, bool isIgnoreTimeScale = false);

}  // namespace MyProject::VoiceNumberTypeExtensionMethods

#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class StoppableAudioHandle;
}

// The common voices (yattane, same, different, yes, no) by kind.
namespace MyProject::VoiceTypeExtensionMethods {

using AudioSeam::VoiceType;

// The row's file; InvalidOperationException for a kind without a row.
std::string GetVoiceFileName(VoiceType type);
// NONE: nullptr and nothing plays. A kind without a row: a warning and the empty handle.
Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(VoiceType type, const Platform::Component* component,
                                                                        bool isIgnoreTimeScale = false);
void Play(VoiceType type, const Platform::Component* component, bool isIgnoreTimeScale = false);

}  // namespace MyProject::VoiceTypeExtensionMethods

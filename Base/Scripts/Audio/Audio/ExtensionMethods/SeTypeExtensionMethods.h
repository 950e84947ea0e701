#pragma once
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Platform/Tasks/Task.h"

// Sound effects by kind.
namespace MyProject::SeTypeExtensionMethods {

using AudioSeam::SeType;

// NONE plays nothing; a kind without a row logs a warning and plays nothing.
Platform::Task<void> PlayAsync(SeType type);
void Play(SeType type);
void PlayIf(SeType type, bool conditional);
// The right-or-wrong chime.
void Play(bool isCorrect);

}  // namespace MyProject::SeTypeExtensionMethods

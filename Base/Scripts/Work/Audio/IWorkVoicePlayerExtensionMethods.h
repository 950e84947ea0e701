#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {
class IHasVoiceFileName;
class IWorkVoicePlayer;
}  // namespace MyProject

// Play-and-wait helpers over any work voice player.
namespace MyProject::IWorkVoicePlayerExtensionMethods {

void PlayIf(IWorkVoicePlayer& player, bool condition, std::string voiceFileName, bool isIgnoreTimeScale = false);

// The play, then the player's end.
Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, std::string voiceFileName, bool isIgnoreTimeScale = false);
Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale = false);
Platform::Task<> PlayAndWaitAsync(IWorkVoicePlayer& player, const IHasVoiceFileName& hasVoiceFileName, bool isIgnoreTimeScale = false);

// A false condition plays nothing but still waits for what the player plays from before.
Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, std::string voiceFileName, bool isIgnoreTimeScale = false);
Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, std::vector<std::string> voiceFileNames,
                                    bool isIgnoreTimeScale = false);
Platform::Task<> PlayAndWaitIfAsync(IWorkVoicePlayer& player, bool condition, const IHasVoiceFileName& hasVoiceFileName,
                                    bool isIgnoreTimeScale = false);

// Stops the player, then the right- or wrong-answer sound, not awaited.
void PlayAnswerSe(IWorkVoicePlayer& player, bool isCorrect);

}  // namespace MyProject::IWorkVoicePlayerExtensionMethods

#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"

namespace MyProject {

// The base's per-character hop for texts laid out in world units: a jump without a rate hops
// 0.25 units.
class CharTweenerJump final : public CharTweenJump {
public:
    static constexpr float WORK_DEFAULT_JUMP_RATE = 1.0f;

protected:
    float DefaultJumpRate() const override { return WORK_DEFAULT_JUMP_RATE; }
};

// Each acts on the first active CharTweenerJump on the target's node or below; a target without one
// fails. The voice forms start the voice, then spread the hops over its length.
namespace CharTweenerJumpExtensionMethods {
using Platform::Component;
void StopCharTweenerJump(const Component* target);
void StopCharTweenerJump(const std::vector<const Component*>& targets);
void PlayCharTweenerJump(const Component* target, float duration, std::optional<float> jumpRate = std::nullopt,
                         bool isIgnoreTimeScale = false);
Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, float duration, std::optional<float> jumpRate = std::nullopt,
                                          bool isIgnoreTimeScale = false);
// The jumps of `components` (which may hold `target`) are completed before the voice starts.
Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                          std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false,
                                          std::optional<std::vector<const Component*>> components = std::nullopt);
Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer,
                                          std::vector<std::string> voiceFileNames, std::optional<float> jumpRate = std::nullopt,
                                          bool isIgnoreTimeScale = false);
Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer,
                                          const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate = std::nullopt,
                                          bool isIgnoreTimeScale = false);
// A false condition plays no voice and stops nothing.
Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            std::string voiceFileName, std::optional<float> jumpRate = std::nullopt,
                                            bool isIgnoreTimeScale = false,
                                            std::optional<std::vector<const Component*>> components = std::nullopt);
Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            const IHasVoiceFileNames& voiceFileNames, std::optional<float> jumpRate = std::nullopt,
                                            bool isIgnoreTimeScale = false);
Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate = std::nullopt,
                                            bool isIgnoreTimeScale = false);
// Not awaited.
void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                         std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                         std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& voiceFileName,
                         std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileNames& voiceFileNames,
                         std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
}  // namespace CharTweenerJumpExtensionMethods

}  // namespace MyProject

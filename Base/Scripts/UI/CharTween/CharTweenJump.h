#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Sequence.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

class IHasVoiceFileName;
class IHasVoiceFileNames;
class IWorkVoicePlayer;

// Makes the characters of the text on its node hop one after another, spread over a duration.
class CharTweenJump : public Sorvel::CacheableBehaviour {
public:
    static constexpr float DEFAULT_JUMP_RATE = 100.0f;
    static constexpr float JUMP_HEIGHT_PER_RATE = 0.25f;
    static constexpr float HOP_DURATION = 0.15f;
    static constexpr float CHARACTER_HOP_HEIGHT = 0.25f;
    static constexpr float CHARACTER_HOP_DURATION = 0.2f;

    // Completes the running jump, then starts a new one; an empty sequence when there is no text.
    Platform::Sequence PlayTween(float duration, std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
    // Ends when the jump completes; cancelled when this node is destroyed first.
    Platform::Task<> PlayAsync(float duration, std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
    void Play(float duration, std::optional<float> jumpRate = std::nullopt);
    // Every character back at rest.
    void Stop();
    // One hop of one character; not recorded, so Stop leaves it alone.
    Platform::Tween PlayCharacter(int index);

protected:
    // The rate a jump without one uses: texts laid out in other units hop by another default.
    virtual float DefaultJumpRate() const { return DEFAULT_JUMP_RATE; }

private:
    Platform::TextBase* Text();

    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    Platform::Sequence m_tween;
};

// Reach the first CharTweenJump in a component's children (its own node included, active nodes only).
namespace CharTweenJumpExtensionMethods {
using Platform::Component;
void StopCharTweenJump(const Component* component);
void StopCharTweenJump(const std::vector<const Component*>& components);
void PlayCharTweenJump(const Component* component, float duration, std::optional<float> jumpRate = std::nullopt,
                       bool isIgnoreTimeScale = false);
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, float duration, std::optional<float> jumpRate = std::nullopt,
                                        bool isIgnoreTimeScale = false);
// Starts the voices, then hops over their total length.
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer,
                                        std::vector<std::string> voiceFileNames, std::optional<float> jumpRate = std::nullopt,
                                        bool isIgnoreTimeScale = false);
// The jumps of `components` are completed first.
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                        std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false,
                                        std::optional<std::vector<const Component*>> components = std::nullopt);
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer,
                                        const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate = std::nullopt,
                                        bool isIgnoreTimeScale = false);
// Starts the voices, then every component's text hops over their total length; components gone by then are
// passed over.
Platform::Task<> PlayCharTweenJumpAllAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                           std::vector<std::string> voiceFileNames, std::optional<float> jumpRate = std::nullopt,
                                           bool isIgnoreTimeScale = false);
// Not awaited; failures are dropped.
void PlayCharTweenJumpAll(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                          std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                       std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileNames& voiceFileNames,
                       std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                       std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& voiceFileName,
                       std::optional<float> jumpRate = std::nullopt, bool isIgnoreTimeScale = false);
}  // namespace CharTweenJumpExtensionMethods

}  // namespace MyProject

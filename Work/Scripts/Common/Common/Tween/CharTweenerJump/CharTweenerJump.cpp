/*
 * Gives the base's character hop functions a form that acts on CharTweenerJump: a call finds the
 * jump from the given component and passes it to the matching base function in the component's
 * place. The conditional forms and the awaited form for a single voice item go through other
 * overloads here instead, which do the search for them. No state is kept between calls.
 */
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharTweenerJump, CharTweenerJump);

namespace CharTweenerJumpExtensionMethods {

namespace Base = CharTweenJumpExtensionMethods;

namespace {
// The base forms search again from the found jump's node, where it is the first jump.
const Component* Jump(const Component* target) { return TweenSearch::First<CharTweenerJump>(target, false); }

// Result i belongs to target i, and a target listed twice gives its jump twice.
std::vector<const Component*> Jumps(const std::vector<const Component*>& targets) {
    std::vector<const Component*> jumps;
    jumps.reserve(targets.size());
    for (const Component* target : targets) jumps.push_back(Jump(target));
    return jumps;
}
}  // namespace

void StopCharTweenerJump(const Component* target) { Base::StopCharTweenJump(Jump(target)); }

// The whole list is searched before the base stops its first jump.
void StopCharTweenerJump(const std::vector<const Component*>& targets) { Base::StopCharTweenJump(Jumps(targets)); }

// An empty jumpRate is passed on as empty rather than filled in here, which leaves the default to
// the jump's own DefaultJumpRate.
void PlayCharTweenerJump(const Component* target, float duration, std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    Base::PlayCharTweenJump(Jump(target), duration, jumpRate, isIgnoreTimeScale);
}

// Not a coroutine itself: the search runs at the call, not when the task is awaited, so a target
// without a jump shows up at the call.
Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, float duration, std::optional<float> jumpRate,
                                          bool isIgnoreTimeScale) {
    return Base::PlayCharTweenJumpAsync(Jump(target), duration, jumpRate, isIgnoreTimeScale);
}

Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                          std::optional<float> jumpRate, bool isIgnoreTimeScale,
                                          std::optional<std::vector<const Component*>> components) {
    // The companions need the same search as the target, or the base would look for jumps from the
    // texts' own nodes. No list stays no list, and an empty one stays empty.
    if (components) components = Jumps(*components);
    return Base::PlayCharTweenJumpAsync(Jump(target), workVoicePlayer, std::move(voiceFileName), jumpRate, isIgnoreTimeScale,
                                        std::move(components));
}

Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer,
                                          std::vector<std::string> voiceFileNames, std::optional<float> jumpRate,
                                          bool isIgnoreTimeScale) {
    return Base::PlayCharTweenJumpAsync(Jump(target), workVoicePlayer, std::move(voiceFileNames), jumpRate, isIgnoreTimeScale);
}

Platform::Task<> PlayCharTweenerJumpAsync(const Component* target, IWorkVoicePlayer* workVoicePlayer,
                                          const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate,
                                          bool isIgnoreTimeScale) {
    // The name is read now, so the task doesn't refer back to the item. No companions are passed
    // on this path, so the list defaults to none.
    return PlayCharTweenerJumpAsync(target, workVoicePlayer, voiceFileName.VoiceFileName(), jumpRate, isIgnoreTimeScale);
}

Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            std::string voiceFileName, std::optional<float> jumpRate, bool isIgnoreTimeScale,
                                            std::optional<std::vector<const Component*>> components) {
    // Tested before any search, so with a false condition the target needs no jump. The task
    // returned is already complete, and a caller can await it either way.
    if (!condition) return Platform::Tasks::CompletedTask();
    return PlayCharTweenerJumpAsync(target, workVoicePlayer, std::move(voiceFileName), jumpRate, isIgnoreTimeScale,
                                    std::move(components));
}

Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            const IHasVoiceFileNames& voiceFileNames, std::optional<float> jumpRate,
                                            bool isIgnoreTimeScale) {
    // The voice names are not asked for either when the condition is false.
    if (!condition) return Platform::Tasks::CompletedTask();
    return PlayCharTweenerJumpAsync(target, workVoicePlayer, voiceFileNames.VoiceFileNames(), jumpRate, isIgnoreTimeScale);
}

Platform::Task<> PlayCharTweenerJumpIfAsync(const Component* target, bool condition, IWorkVoicePlayer* workVoicePlayer,
                                            const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate,
                                            bool isIgnoreTimeScale) {
    if (!condition) return Platform::Tasks::CompletedTask();
    // Takes the same path as the unconditional form for an item, through the overload for one file
    // name.
    return PlayCharTweenerJumpAsync(target, workVoicePlayer, voiceFileName.VoiceFileName(), jumpRate, isIgnoreTimeScale);
}

void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                         std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    // Returns no task, so a caller that must know when the reading ends needs the Async form.
    Base::PlayCharTweenJump(Jump(target), workVoicePlayer, std::move(voiceFileName), jumpRate, isIgnoreTimeScale);
}

void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                         std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    Base::PlayCharTweenJump(Jump(target), workVoicePlayer, std::move(voiceFileNames), jumpRate, isIgnoreTimeScale);
}

void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& voiceFileName,
                         std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    // The item itself goes to the base here, while the awaited form above reads its file name
    // first.
    Base::PlayCharTweenJump(Jump(target), workVoicePlayer, voiceFileName, jumpRate, isIgnoreTimeScale);
}

void PlayCharTweenerJump(const Component* target, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileNames& voiceFileNames,
                         std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    Base::PlayCharTweenJump(Jump(target), workVoicePlayer, voiceFileNames, jumpRate, isIgnoreTimeScale);
}

}  // namespace CharTweenerJumpExtensionMethods

}  // namespace MyProject

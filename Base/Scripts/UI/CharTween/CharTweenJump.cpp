/*
 * Builds one sequence of staggered character hops and keeps it, so that the next jump or a Stop
 * can complete it. The free functions look up the jump below a given component and do nothing when
 * there is none. Their voice forms first await the voice player, then use its length as the
 * duration of the jump. Since a node may be destroyed during that wait, they hold references taken
 * before it and test them after it. The forms that return nothing start the same work without
 * waiting for it.
 */
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharTweenJump, CharTweenJump);

Platform::TextBase* CharTweenJump::Text() { return m_textCache.Get(this).Get(); }

// Hop i starts at duration / n x i, so four characters over 2 seconds start at 0, 0.5, 1 and 1.5.
// The duration spreads the starts, not the ends: each hop takes 0.15 up and 0.15 down whatever the
// duration, so with ten characters over 1 second the hops overlap and the last one, started at
// 0.9, ends at 1.2.
Platform::Sequence CharTweenJump::PlayTween(float duration, std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    // Must come before the new hops are made, so that they start from characters at rest and not
    // from offsets caught in mid-hop.
    Stop();
    Platform::TextBase* text = Text();
    if (!text) return Platform::Sequence();
    CharTweenAnimator animator(text);
    Platform::Sequence sequence = Platform::Sequence::Create().SetUpdate(isIgnoreTimeScale).SetLink(GetNode());
    int n = animator.CharacterCount();
    // The default rate of 100 gives a height of 25. A rate of 0 counts as given: the characters
    // then stay flat instead of using the default.
    float height = jumpRate.value_or(DefaultJumpRate()) * JUMP_HEIGHT_PER_RATE;
    for (int i = 0; i < n; ++i) {
        Platform::Tween hop = animator.DOOffsetChar(i, glm::vec3(0, height, 0), HOP_DURATION)
                                  .SetEase(Platform::Ease::OutCubic)
                                  .SetLoops(2, Platform::LoopType::Yoyo);
        // The division is reached only with n above zero, as the loop does not run for an empty
        // text.
        sequence.Insert(duration / static_cast<float>(n) * static_cast<float>(i), hop);
    }
    // Nothing to hop: done now rather than at the next update.
    if (n == 0) sequence.Complete();
    // Recorded even when already completed; Stop and the next PlayTween work on this handle.
    m_tween = sequence;
    return sequence;
}

Platform::Task<> CharTweenJump::PlayAsync(float duration, std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    Platform::Sequence sequence = PlayTween(duration, jumpRate, isIgnoreTimeScale);
    // Generation 0 marks the empty sequence that PlayTween returns without a text, so there is
    // nothing to wait for.
    if (sequence.Handle().generation == 0) co_return;
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

void CharTweenJump::Play(float duration, std::optional<float> jumpRate) { PlayAsync(duration, jumpRate, false).Forget(); }

// Completes the sequence instead of just dropping it: each hop is a two-loop yoyo, so its end is
// the character's rest position. Clearing the handle afterwards makes a second Stop do nothing.
void CharTweenJump::Stop() {
    if (m_tween.Handle().generation == 0) return;
    m_tween.Complete();
    m_tween = Platform::Sequence();
}

// Uses its own fixed height of 0.25 and ignores the jump rate, so the default rate's height of 25
// does not apply here. Without a text it returns an empty tween. The index goes to the animator as
// given.
Platform::Tween CharTweenJump::PlayCharacter(int index) {
    Platform::TextBase* text = Text();
    if (!text) return Platform::Tween();
    return CharTweenAnimator(text)
        .DOOffsetChar(index, glm::vec3(0, CHARACTER_HOP_HEIGHT, 0), CHARACTER_HOP_DURATION)
        .SetEase(Platform::Ease::OutCubic)
        .SetLoops(2, Platform::LoopType::Yoyo)
        .SetLink(GetNode());
}

namespace CharTweenJumpExtensionMethods {

namespace {
// Looks the jump up anew on every call. A null result is normal, and the callers below pass over
// it silently.
CharTweenJump* Find(const Component* component) {
    if (Platform::IsNull(component)) return nullptr;
    return component->GetNode()->GetComponentInChildren<CharTweenJump>();
}

// A voice player that is a component (a listen button's, say) is watched like the owner; any other
// outlives the owner.
struct VoicePlayerRef {
    // The cast gives null for a player that is not a component, and IsDestroyed then stays false.
    // The reference is built from the component member, so that member has to stay declared first.
    explicit VoicePlayerRef(IWorkVoicePlayer* player) : component(dynamic_cast<const Component*>(player)), ref(component) {}
    bool IsDestroyed() const { return component && ref.IsDestroyed(); }
    const Component* component;
    Platform::Ref<const Component> ref;
};
}  // namespace

void StopCharTweenJump(const Component* component) {
    if (auto* jump = Find(component)) jump->Stop();
}

// Null entries are allowed, since Find passes over them.
void StopCharTweenJump(const std::vector<const Component*>& components) {
    for (const Component* c : components) StopCharTweenJump(c);
}

void PlayCharTweenJump(const Component* component, float duration, std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    if (auto* jump = Find(component)) jump->PlayTween(duration, jumpRate, isIgnoreTimeScale);
}

// Without a jump below the component the caller gets a default-made task, which the voice forms
// below await like any other.
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, float duration, std::optional<float> jumpRate,
                                        bool isIgnoreTimeScale) {
    if (auto* jump = Find(component)) return jump->PlayAsync(duration, jumpRate, isIgnoreTimeScale);
    return Platform::Task<>();
}

// The names are taken by value because the coroutine still runs after the caller's arguments are
// gone.
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer,
                                        std::vector<std::string> voiceFileNames, std::optional<float> jumpRate,
                                        bool isIgnoreTimeScale) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // The component, and a voice player that is a component of its own, may go while the voice loads.
    Platform::Ref<const Component> owner(component);
    // Taken before the wait: afterwards the raw pointers may no longer point to living objects and
    // could not be tested themselves.
    const VoicePlayerRef player(workVoicePlayer);
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale);
    // Has to stand before Length, which calls into the player. Losing either one cancels the whole
    // call, so no jump starts.
    if (owner.IsDestroyed() || player.IsDestroyed()) throw Platform::OperationCanceledException();
    float duration = workVoicePlayer->Length();
    // The jump is looked up only now, after the voice wait, so the text that hops is the one found
    // at this moment.
    co_await PlayCharTweenJumpAsync(owner.Get(), duration, jumpRate, isIgnoreTimeScale);
}

Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                                        std::optional<float> jumpRate, bool isIgnoreTimeScale,
                                        std::optional<std::vector<const Component*>> components) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // Done before the voice is requested, so the old jumps do not go on hopping while it loads.
    // The raw pointers in the list are not used after the wait and need no watching. Without a
    // list no other jump is touched.
    if (components) StopCharTweenJump(*components);
    Platform::Ref<const Component> owner(component);
    const VoicePlayerRef player(workVoicePlayer);
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileName), isIgnoreTimeScale);
    if (owner.IsDestroyed() || player.IsDestroyed()) throw Platform::OperationCanceledException();
    float duration = workVoicePlayer->Length();
    co_await PlayCharTweenJumpAsync(owner.Get(), duration, jumpRate, isIgnoreTimeScale);
}

// Reads the name out during the call, so the object behind the reference need not live until the
// voice has started. No list is passed on, so no other jumps are completed.
Platform::Task<> PlayCharTweenJumpAsync(const Component* component, IWorkVoicePlayer* workVoicePlayer,
                                        const IHasVoiceFileName& voiceFileName, std::optional<float> jumpRate,
                                        bool isIgnoreTimeScale) {
    return PlayCharTweenJumpAsync(component, workVoicePlayer, voiceFileName.VoiceFileName(), jumpRate, isIgnoreTimeScale);
}

// Only the loss of the player cancels here; a lost component merely drops out. The jumps are
// started but not awaited, so the task ends when they begin, not when the last character lands.
Platform::Task<> PlayCharTweenJumpAllAsync(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer,
                                           std::vector<std::string> voiceFileNames, std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // Copied into references before the wait, as any of these components may be destroyed during
    // it.
    std::vector<Platform::Ref<const Component>> owners(components.begin(), components.end());
    const VoicePlayerRef player(workVoicePlayer);
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileNames), isIgnoreTimeScale);
    if (player.IsDestroyed()) throw Platform::OperationCanceledException();
    const float duration = workVoicePlayer->Length();
    // All texts share one duration, whatever their length: over 3 seconds, three characters start
    // 1 second apart and six characters half a second apart.
    for (const Platform::Ref<const Component>& owner : owners)
        if (!owner.IsDestroyed()) PlayCharTweenJump(owner.Get(), duration, jumpRate, isIgnoreTimeScale);
}

void PlayCharTweenJumpAll(std::vector<const Component*> components, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                          std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    PlayCharTweenJumpAllAsync(std::move(components), workVoicePlayer, std::move(voiceFileNames), jumpRate, isIgnoreTimeScale).Forget();
}

void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames,
                       std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    PlayCharTweenJumpAsync(component, workVoicePlayer, std::move(voiceFileNames), jumpRate, isIgnoreTimeScale).Forget();
}

// The names are fetched before the voice wait begins, so the reference is not needed after this
// call returns.
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileNames& voiceFileNames,
                       std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    PlayCharTweenJump(component, workVoicePlayer, voiceFileNames.VoiceFileNames(), jumpRate, isIgnoreTimeScale);
}

// Passes no list of components, so jumps running elsewhere go on.
void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName,
                       std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    PlayCharTweenJumpAsync(component, workVoicePlayer, std::move(voiceFileName), jumpRate, isIgnoreTimeScale).Forget();
}

void PlayCharTweenJump(const Component* component, IWorkVoicePlayer* workVoicePlayer, const IHasVoiceFileName& voiceFileName,
                       std::optional<float> jumpRate, bool isIgnoreTimeScale) {
    PlayCharTweenJump(component, workVoicePlayer, voiceFileName.VoiceFileName(), jumpRate, isIgnoreTimeScale);
}

}  // namespace CharTweenJumpExtensionMethods

}  // namespace MyProject

#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include <memory>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject::SentenceLevel5ExtensionMethods {

namespace {

using Platform::Component;

// Counted as the text engine counts: 16-bit units, a character beyond the basic plane taking two.
int CodeUnits(const std::string& text) {
    int count = 0;
    for (std::string_view character : Sorvel::Utf8Characters::Split(text))
        count += Sorvel::Utf8Characters::At(character, 0).codePoint > 0xFFFF ? 2 : 1;
    return count;
}

struct Piece {
    Platform::Ref<const Component> text;
    Platform::Ref<CharTweenerJump> jump;
};

const Platform::TextBase* TextOf(const Piece& piece) {
    const Component* component = piece.text.Get();
    if (!component) throw Platform::OperationCanceledException();
    const auto* text = dynamic_cast<const Platform::TextBase*>(component);
    if (!text) throw Platform::InvalidOperationException("not a text: " + component->GetNode()->Name());
    return text;
}

// The hops, started once the voice has started: each piece waits its own share before the next
// begins, so the last one ends with the clip.
Platform::Task<> HopRun(std::vector<Piece> pieces, float length) {
    std::vector<int> counts;
    counts.reserve(pieces.size());
    int total = 0;
    for (const Piece& piece : pieces) {
        counts.push_back(CodeUnits(TextOf(piece)->text()));
        total += counts.back();
    }
    // No share is defined without a character: leave the timing to the voice.
    if (total == 0) co_return;
    for (size_t i = 0; i < pieces.size(); ++i) {
        CharTweenerJump* jump = pieces[i].jump.Get();
        if (!jump) throw Platform::OperationCanceledException();
        const float share = static_cast<float>(counts[i]) / static_cast<float>(total);
        const float duration = length * share;
        jump->Play(duration);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(pieces[i].jump, duration);
    }
}

using Done = std::shared_ptr<Platform::TaskCompletionSource<>>;

Platform::Task<> Forward(Platform::Task<> task, Done done, std::shared_ptr<int> left) {
    try {
        co_await task;
        if (--*left == 0) done->TrySetResult();
    } catch (...) {
        done->TrySetException(std::current_exception());
    }
}

// Both to their end, but the first failure or cancellation ends the join at once: a torn-down
// screen does not wait for the voice.
Platform::Task<> JoinFailingFast(Platform::Task<> first, Platform::Task<> second) {
    auto done = std::make_shared<Platform::TaskCompletionSource<>>();
    auto left = std::make_shared<int>(2);
    Forward(std::move(first), done, left).Forget();
    Forward(std::move(second), done, left).Forget();
    co_await done->GetTask();
}

}  // namespace

Platform::Task<> PlayCharTweenerJumpAsync(std::vector<const Component*> texts, IWorkVoicePlayer* workVoicePlayer,
                                          std::string voiceFileName) {
    if (!workVoicePlayer) throw Platform::NullReferenceException();
    // A missing jump is a template fault, found before anything plays.
    std::vector<Piece> pieces;
    pieces.reserve(texts.size());
    for (const Component* text : texts) pieces.push_back({text, TweenSearch::First<CharTweenerJump>(text, false)});
    workVoicePlayer->Stop();
    co_await workVoicePlayer->PlayAsync(std::move(voiceFileName), false);
    Platform::Task<> voice = workVoicePlayer->Task();
    Platform::Task<> hops = HopRun(std::move(pieces), workVoicePlayer->Length());
    co_await JoinFailingFast(std::move(voice), std::move(hops));
}

Platform::Task<> PlayCharTweenerJumpAsync(std::vector<const Component*> texts, IWorkVoicePlayer* workVoicePlayer,
                                          const IHasVoiceFileName& item) {
    return PlayCharTweenerJumpAsync(std::move(texts), workVoicePlayer, item.VoiceFileName());
}

}  // namespace MyProject::SentenceLevel5ExtensionMethods

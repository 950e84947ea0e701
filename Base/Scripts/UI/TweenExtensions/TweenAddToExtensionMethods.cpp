/*
 * Makes a tween awaitable, with the wait bounded by a token or by an owner's destruction. The
 * component overload resolves its node, the node overload links the tween and takes the node's
 * destroy token, and the token overload does the waiting. The default behaviour is one
 * process-wide value shared by every caller that passes none.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace MyProject::TweenAddToExtensionMethods {

namespace {
Platform::TweenCancelBehaviour s_defaultBehaviour = Platform::TweenCancelBehaviour::KillAndCancelAwait;

// The co_return makes this a coroutine, so the exception is carried by the task and does not
// escape from the call itself.
Platform::Task<> Canceled() {
    throw Platform::OperationCanceledException();
    co_return;
}
}  // namespace

Platform::TweenCancelBehaviour DefaultTweenCancelBehaviour() { return s_defaultBehaviour; }
void SetDefaultTweenCancelBehaviour(Platform::TweenCancelBehaviour behaviour) { s_defaultBehaviour = behaviour; }

Platform::Task<> AddTo(Platform::TweenBase tween, Platform::CancellationToken cancellationToken,
                       std::optional<Platform::TweenCancelBehaviour> behaviour) {
    if (tween.Handle().generation == 0) throw Platform::ArgumentNullException("tween");
    // An explicit behaviour wins; the shared default is looked up only here, so changing it does
    // not affect waits already begun.
    co_await Platform::ToTask(tween, cancellationToken, behaviour.value_or(s_defaultBehaviour));
}

Platform::Task<> AddTo(Platform::TweenBase tween, Platform::Node* node, std::optional<Platform::TweenCancelBehaviour> behaviour) {
    // This overload is not a coroutine: the owner check and the link below happen during the call,
    // before anyone awaits the result.
    if (Platform::IsNull(node)) return Canceled();
    Platform::CancellationToken token = node->DestroyToken();
    Platform::Tween(tween).SetLink(node);
    return AddTo(tween, token, behaviour);
}

Platform::Task<> AddTo(Platform::TweenBase tween, const Platform::Component* component,
                       std::optional<Platform::TweenCancelBehaviour> behaviour) {
    if (Platform::IsNull(component)) return Canceled();
    return AddTo(tween, component->GetNode(), behaviour);
}

}  // namespace MyProject::TweenAddToExtensionMethods

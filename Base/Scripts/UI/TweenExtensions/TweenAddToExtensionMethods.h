#pragma once
#include <optional>
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenTask.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

// Awaiting a tween tied to the life of its owner.
namespace MyProject::TweenAddToExtensionMethods {

// Used when a caller passes no behaviour; starts as kill-and-cancel-await.
Platform::TweenCancelBehaviour DefaultTweenCancelBehaviour();
void SetDefaultTweenCancelBehaviour(Platform::TweenCancelBehaviour behaviour);

// Links the tween to the owner's node and waits for it. A missing or destroyed owner ends the task as
// cancelled without touching the tween; the owner dying first kills the tween where it stands and
// cancels the wait. A missing tween fails with an argument error.
Platform::Task<> AddTo(Platform::TweenBase tween, const Platform::Component* component,
                       std::optional<Platform::TweenCancelBehaviour> behaviour = std::nullopt);
Platform::Task<> AddTo(Platform::TweenBase tween, Platform::Node* node,
                       std::optional<Platform::TweenCancelBehaviour> behaviour = std::nullopt);
// No link: only the token ends the wait early.
Platform::Task<> AddTo(Platform::TweenBase tween, Platform::CancellationToken cancellationToken,
                       std::optional<Platform::TweenCancelBehaviour> behaviour = std::nullopt);

}  // namespace MyProject::TweenAddToExtensionMethods

/*
 * Defines the static hooks that the two headers declare; they start out default-constructed, and
 * no function is installed here.
 */
#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureHooks.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"

namespace MyProject {

Platform::EngineLocal<std::function<void()>> TweenClearEffectHooks::OnPlayVoice;
Platform::EngineLocal<std::function<bool()>> TweenClearEffectHooks::OnIsAgingTest;
Platform::EngineLocal<std::function<void()>> PaintTextureHooks::OnDispose;

}  // namespace MyProject

#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureManager.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"

namespace MyProject {

std::function<void()> TweenClearEffectHooks::OnPlayVoice;
std::function<bool()> TweenClearEffectHooks::OnIsAgingTest;
std::function<void()> PaintTextureManager::OnDispose;

}  // namespace MyProject

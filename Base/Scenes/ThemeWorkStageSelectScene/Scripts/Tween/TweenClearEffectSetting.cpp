/*
 * Plays the line and button sounds chosen in the setting by handing the stored sound type to the
 * shared sound helper, so callers need not know which clip it is.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenClearEffectSetting.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenClearEffectSetting, ThemeWorkStageSelectTweenClearEffectSetting);

void TweenClearEffectSetting::PlayLineAudioClip() const { SeTypeExtensionMethods::Play(m_lineSe); }
void TweenClearEffectSetting::PlayButtonAudioClip() const { SeTypeExtensionMethods::Play(m_buttonSe); }

}  // namespace MyProject::ThemeWorkStageSelect

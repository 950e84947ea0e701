#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenFadeInSetting.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Number {

Platform::Task<> TweenFadeInSetting::PlayAsync(Platform::TextBase* text) const {
    if (Platform::IsNull(text)) throw Platform::NullReferenceException();
    // A fade still running from an earlier count ends first, so two never fight over the alpha.
    Platform::DOComplete(text);
    text->SetAlpha(m_startValue);
    Platform::Tween fade = Platform::DOFade(text, m_endValue, m_duration).SetEase(m_ease);
    co_await TweenAddToExtensionMethods::AddTo(fade, text->AsComponent()->GetNode());
}

}  // namespace MyProject::Number

/*
 * Holds the two steps that the incorrect cores share: finding the kana by exact string comparison
 * and turning it upright again.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Platform/Core/Component.h"

namespace MyProject::CharacterIncorrectTurn {

int FirstIndexOf(const std::vector<std::string>& characters, const std::string& character) {
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == character) return static_cast<int>(i);
    return -1;
}

Platform::Task<> TurnBackAsync(const Platform::Component* text) {
    // The task ends with the tween, so a caller that awaits it can start the name voice after the
    // kana is upright.
    co_await TweenAddToExtensionMethods::AddTo(TweenRotateExtensionMethods::DOLocalRotateY(text, 0.0f, kTurnBackSeconds).SetEase(Platform::Ease::OutCubic), text);
}

}  // namespace MyProject::CharacterIncorrectTurn

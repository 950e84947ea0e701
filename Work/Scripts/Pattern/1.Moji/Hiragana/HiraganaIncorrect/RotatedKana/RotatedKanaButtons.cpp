/*
 * Lays out a picture's name as a row of buttons cloned from one source, and reads that name out
 * again once the answer is right. Create returns plain pointers in the order of the characters;
 * the caller keeps them and hands them to ReadNameAsync in that same order, so that the hops run
 * along the name.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaButtons.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::HiraganaIncorrect::RotatedKanaButtons {

namespace {
constexpr float kRestSeconds = 0.375f;
}

std::vector<ClickableCharacterText*> Create(ClickableCharacterText* source, const std::vector<std::string>& characters, float spacing,
                                            OnTap onTap) {
    std::vector<ClickableCharacterText*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(characters.size()), spacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, characters, std::move(onTap));
    return buttons;
}

Platform::Task<> ReadNameAsync(const Platform::Component* owner, IWorkVoicePlayer* player, const CommonSpriteMaster& picture,
                               const std::vector<ClickableCharacterText*>& buttons) {
    // A vector of button pointers does not convert to a vector of component pointers, so each
    // pointer is converted here, order kept.
    std::vector<const Platform::Component*> hops(buttons.begin(), buttons.end());
    co_await player->PlayAsync(picture);
    // The hops get the same player, so the voice has to be started on it first.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(hops), player);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kRestSeconds);
}

}  // namespace MyProject::HiraganaIncorrect::RotatedKanaButtons

/*
 * Makes choice buttons that show pictures, judges a tap and closes a right answer, in three
 * separate steps. Clone ties each button to the screen's onTap; the screen can then await
 * JudgeAsync and, after true, play its own explanation before CloseAsync. A miss is reported in
 * JudgeAsync but a right answer only at the end of CloseAsync, so a screen that stops after
 * judging has not reported it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureButtons.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractPictureButtons {


std::vector<NumberSpriteButton*> Clone(NumberSpriteButton* source, const std::vector<int>& choices, float spacing,
                                       const std::function<std::vector<glm::vec2>(int number)>& places, const std::shared_ptr<Platform::Sprite>& sprite,
                                       const std::function<void(NumberSpriteButton*, int)>& onTap) {
    // One column; the single spacing value fills both parts of the vector.
    const std::vector<NumberSpriteButton*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choices.size()), 1, glm::vec2(spacing));
    // Comes after the copying, so the copies are taken while the source is still shown.
    source->GetNode()->SetActive(false);
    for (size_t k = 0; k < buttons.size(); ++k) {
        NumberSpriteButton* button = buttons[k];
        const int number = choices[k];
        // places is asked with the number, not the index: choices 2 and 3 call places(2) and
        // places(3). The tap's function holds copies of onTap, button and number, because the
        // loop's variables and the onTap reference are gone by the time of a tap.
        button->Setup(number, places(number), sprite, [onTap, button, number] { onTap(button, number); });
    }
    return buttons;
}

Platform::Task<bool> JudgeAsync(const Platform::Component* owner, IWorkMixScene& scene, NumberSpriteButton* button, int number, int correctNumber,
                                std::vector<Pictures> groups) {
    const bool isCorrect = number == correctNumber;
    CountingChoice::PlayNumberAndChime(owner, scene, number, isCorrect);
    // With no groups only the button itself hops or shakes.
    for (const Pictures& group : groups) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(group, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // This path has no wait of its own; only a right answer is held back by the delay below.
    if (!isCorrect) {
        scene.Miss();
        co_return false;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Waited out before true is returned, so whatever the caller plays next starts after the
    // delay.
    co_await CountingChoice::CorrectDelayAsync(owner);
    co_return true;
}

// Voice and wordPath come by value because they are used after the first wait. Owner, scene and
// button are not kept alive here and must last until the report.
Platform::Task<> CloseAsync(const Platform::Component* owner, IWorkMixScene& scene, NumberSpriteButton* button, std::string voice, std::string wordPath) {
    // The numeral's hop holds the short pause before the closing word itself.
    if (Platform::Node* numeral = button->GetNode()->Find("Numeral"))
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(numeral->GetComponent<Platform::TextBase>()->AsComponent());
    else co_await WorkMixConst::DelayCorrectSecondsShort(owner);
    // Not awaited, so the word's hop starts along with its voice.
    VoicePlayer::Play(owner, voice);
    // Without a node at this path only the hop is left out; the voice, the delay and the report
    // still come. A node that is found must carry a TextBase, since the component is used without
    // a test.
    if (Platform::Node* word = button->GetNode()->Find(wordPath))
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(word->GetComponent<Platform::TextBase>()->AsComponent());
    co_await CountingChoice::CorrectDelayAsync(owner);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractPictureButtons

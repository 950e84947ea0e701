/*
 * Judges one tap on a picture button from the verdict's effects to the report to the scene. The
 * effects start together, the tapped word is then read, and the routine splits there: a miss ends
 * it, while a right tap goes on to the checkmark, the rest of the reading and the answer. The
 * screen comes in by value, so its button list and its share of the voice player last through the
 * waits.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiPicturePick/KanjiPicturePick.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::Kanji::KanjiCore::KanjiPicturePick {

Platform::Task<> AnswerAsync(Screen screen, SpriteButtonWithCheckmark* button, const KanjiWordMaster* tapped, bool isCorrect) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // The child may leave while the word is read: nothing of the screen is touched after it has gone.
    const Platform::Ref<Platform::Component> alive(screen.owner);
    // The checkmark goes on this button after the first wait, so the button is tested there too.
    // Later waits test the owner alone, as the button is not used again.
    const Platform::Ref<Platform::Component> pressed(button);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(screen.asked, isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, screen.buttons);
    // Resumes once the voice has started, not when it has ended. The right path waits for the end
    // with Task() below; a wrong tap does not, so the child can tap again while the word still
    // sounds.
    co_await screen.player->PlayAsync(*tapped);
    if (!alive || !pressed) co_return;
    if (!isCorrect) {
        screen.scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(screen.asked);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await screen.player->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(screen.owner);
    if (!alive) co_return;
    co_await screen.scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiPicturePick

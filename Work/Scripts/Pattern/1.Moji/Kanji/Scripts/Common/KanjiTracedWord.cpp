/*
 * Runs the closing sequence of a traced word as one coroutine, each awaited step starting only
 * when the one before has completed.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiTracedWord.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject::KanjiTracedWord {

// The coroutine keeps its own share of player and its own copy of the file name, but only plain
// pointers to the rest: scene, picture and word must stay alive until it ends.
Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> player, SpriteButton* picture,
                             KanjiRubyWordText* word, std::string voiceFileName) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    player->Stop();
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    // Needed before the hop below, which moves the word's own texts and not the circle.
    word->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await player->PlayAsync(std::move(voiceFileName));
    co_await word->PlayJumpOneShotSequenceAsync(player.get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // Comes last, with the tap block still held while the scene handles the answer.
    co_await scene->Answer();
}

}  // namespace MyProject::KanjiTracedWord

#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer {

Platform::Task<> ReadWordAndAnswerAsync(Platform::Component* core, IWorkMixScene* scene, WorkVoicePlayer* player, const IHasVoiceFileName& word,
                                        const Platform::Component* picture, std::function<Platform::Task<>()> hop) {
    co_await WorkMixConst::DelayCorrectSeconds(core);
    co_await player->PlayAsync(word);
    co_await hop();
    if (picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(core);
    co_await scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer

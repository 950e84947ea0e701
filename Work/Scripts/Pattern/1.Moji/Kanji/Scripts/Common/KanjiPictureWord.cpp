/*
 * Fills a picture button with a word's sprite, voice and optional hiragana, and plays the feedback
 * once an answer is judged. Setup touches the button only after the sprite has loaded, so this
 * struct, the word row and the components must outlive that wait.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWord.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

Platform::Task<> KanjiPictureWord::SetupAsync(const KanjiWordMaster& word, std::optional<float> scaleRate) const {
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, owner);
    // The tap callback holds a share of the player and a pointer to the row, not this struct, so
    // the row must live as long as the button can be tapped.
    std::shared_ptr<WorkVoicePlayer> voice = player;
    const KanjiWordMaster* row = &word;
    picture->Setup(word.KanjiWord(), sprite, [voice, row] { voice->Play(*row); });
    picture->ApplyScale(scaleRate);
    picture->RefitBoxCollider2D();
    if (hiragana) hiragana->SetText(word.HiraganaWord());
}

void KanjiPictureWord::PlayVerdict(bool isCorrect, const std::vector<const Platform::Component*>& others) const {
    // Stopping the voice first keeps it from sounding over the verdict.
    player->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (hiragana) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hiragana, isCorrect);
    for (const Platform::Component* other : others) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(other, isCorrect);
}

}  // namespace MyProject

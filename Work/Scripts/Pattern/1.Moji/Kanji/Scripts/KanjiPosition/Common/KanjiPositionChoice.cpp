/*
 * Builds a screen on which the place of one animal is asked and judges the taps on the place
 * words. SetupAsync fills a shared object, has the animals set up, then clones one choice per word
 * and sets the title to the animal at the asked index. A tap runs AnswerAsync, which speaks the
 * tapped word before it reports a miss or goes on to the answer. Animals, words and choices share
 * one index, and the asked index decides which choice is right.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

namespace MyProject::Kanji::KanjiPosition {

Platform::Task<std::shared_ptr<KanjiPositionChoice>> KanjiPositionChoice::SetupAsync(Platform::Component* owner, WorkMixPatternSetupData setupData,
                                                                                    std::vector<SpriteButton*> animalButtons,
                                                                                    std::vector<std::string> words, int askedIndex, Layout layout) {
    // Everything below indexes by place, so the sizes are settled before any work is done:
    // askedIndex 2 with two words throws, as do three animal buttons for two words.
    if (askedIndex < 0 || askedIndex >= static_cast<int>(words.size()) || animalButtons.size() != words.size())
        throw Platform::ArgumentOutOfRangeException("askedIndex " + std::to_string(askedIndex) + " of " + std::to_string(words.size()) +
                                                    " places and " + std::to_string(animalButtons.size()) + " animals");
    auto self = std::make_shared<KanjiPositionChoice>();
    self->m_owner = owner;
    self->m_alive = owner;
    self->m_scene = setupData.WorkMixScene();
    self->m_workVoicePlayer = WorkVoicePlayer::Create(owner, self->m_scene);
    self->m_animalButtons = std::move(animalButtons);
    self->m_words = KanjiPositionAnimals::PositionWords(words);
    self->m_askedIndex = askedIndex;
    self->m_animals = co_await KanjiPositionAnimals::SetupAsync(owner, self->m_animalButtons, self->m_words, self->m_workVoicePlayer);

    self->m_choices = CloneExtensionMethods::Clone(layout.source, static_cast<int>(self->m_words.size()), layout.column, layout.spacing);
    // The buttons keep their callbacks, so a strong pointer in them would hold this object for as
    // long as they do. With a weak one, a tap after the object is gone does nothing.
    std::weak_ptr<KanjiPositionChoice> weak = self;
    for (size_t i = 0; i < self->m_choices.size(); ++i)
        self->m_choices[i]->Setup(self->m_words[i]->KanjiRubyDatas(), [weak, i] {
            if (auto choice = weak.lock()) AnswerAsync(choice, i).Forget();
        });
    KanjiPositionAnimals::SetTitle(setupData, *self->m_animals.at(static_cast<size_t>(askedIndex)));
    self->m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(self->m_choices, true);
    // The caller has to keep this pointer: once the last one is dropped, the callbacks find
    // nothing to lock and taps go unanswered.
    co_return self;
}

// Static with the pointer passed by value, so the running routine itself keeps the object alive
// across its waits, even if the caller lets go meanwhile.
Platform::Task<> KanjiPositionChoice::AnswerAsync(std::shared_ptr<KanjiPositionChoice> self, size_t index) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = static_cast<int>(index) == self->m_askedIndex;
    KanjiRubyButton* chosen = self->m_choices.at(index);
    WorkVoicePlayer& player = *self->m_workVoicePlayer;
    // Cuts off a word still being spoken, such as one started by tapping an animal, before the
    // verdict sound.
    player.Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(chosen, isCorrect);
    co_await player.PlayAsync(*self->m_words.at(index));
    // The owner can go away during the wait above, and what follows uses the scene and buttons
    // through plain pointers. A miss is therefore not reported for a screen that has gone.
    if (!self->m_alive) co_return;
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(self->m_animalButtons);
        self->m_scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(self->m_animalButtons.at(static_cast<size_t>(self->m_askedIndex)));
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(chosen);
    co_await player.Task();
    if (!self->m_alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(self->m_owner);
    co_await self->m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiPosition

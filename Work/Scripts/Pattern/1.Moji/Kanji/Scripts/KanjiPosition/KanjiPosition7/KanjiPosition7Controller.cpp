/*
 * Runs a tracing task with two animals. SetupAsync draws a kanji, derives the layout and the asked
 * index from it, fills in the animals and arms the trace component; when the trace is done, its
 * callback starts AnswerAsync, which plays the feedback and answers the scene. The two halves
 * share state through members, so what AnswerAsync reads is assigned before the trace is set up.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition7/KanjiPosition7Controller.h"

#include <functional>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition7 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition7Controller, KanjiPosition7Controller);

Platform::Task<> KanjiPosition7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // The scene is dereferenced both here and in AnswerAsync, so a missing one fails before
    // anything is created.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    const KanjiPositionAnimals::PairLayout pair = KanjiPositionAnimals::PairLayoutOf(setupData.Row(), kanji, "kanji position 7");
    m_askedIndex = pair.index;
    const std::vector<const KanjiWordMaster*> places = KanjiPositionAnimals::PositionWords(pair.places);
    // The words are taken to stand in the order of pair.places, so the asked index also finds the
    // word to be read at the end; at() throws if the index does not fit.
    m_correctWord = places.at(static_cast<size_t>(m_askedIndex));
    m_animals = pair.isStacked ? KanjiPositionAnimals::ShowLayout(m_verticalSpriteButtons, m_horizontalSpriteButtons)
                               : KanjiPositionAnimals::ShowLayout(m_horizontalSpriteButtons, m_verticalSpriteButtons);
    // The same player voices the animals here and the correct word later, which lets AnswerAsync
    // silence an animal that is still speaking.
    const std::vector<const CommonSpriteMaster*> animals = co_await KanjiPositionAnimals::SetupAsync(this, m_animals, places, m_workVoicePlayer);

    // The callback cannot await, so it starts the answer routine and lets it run on its own. It
    // holds a bare this, so the component has to outlive the tracing.
    std::function<void()> onTraced = [this] { AnswerAsync().Forget(); };
    Platform::Task<> trace = m_traceComponent->SetupAsync(kanji, false, *m_scene, std::move(onTraced));
    co_await trace;
    m_askedAnimal = animals.at(static_cast<size_t>(m_askedIndex));
    // The title needs the asked animal's sprite row, which is known only after the animals have
    // been set up.
    KanjiPositionAnimals::SetTitle(setupData, *m_askedAnimal);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_animals, true);
}

// Runs once tracing is done. Sound and hop start together, the kanji is read, and the scene is
// answered last, after the voice and a pause.
Platform::Task<> KanjiPosition7Controller::AnswerAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_animals.at(static_cast<size_t>(m_askedIndex)));
    co_await m_workVoicePlayer->PlayAsync(*m_correctWord);
    // Waits on the player's own task as well before the closing pause begins.
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition7

/*
 * Runs a join-the-pairs round, from choosing words to answering the task. DealWords checks and
 * picks the words, creates the round and gives both columns their own order with shared targets;
 * the panels are filled from that deal, and Start then connects the drag gesture to AnswerAsync.
 * PicturesToWordsAsync does all of this for picture columns, while other callers take the deal,
 * fill the panels and call Start themselves. The round counts right joins and answers the task
 * when the count reaches the number of pairs.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"

#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/SpritePanel.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiCore {

KanjiConnectRound::KanjiConnectRound(Platform::Component* core, IWorkMixScene* scene, int pairCount)
    : m_core(core), m_scene(scene), m_voicePlayer(WorkVoicePlayer::Create(core, scene)), m_pairCount(pairCount) {}

// The scene is checked before the round is built, because the constructor already makes the voice
// player from it.
std::shared_ptr<KanjiConnectRound> KanjiConnectRound::Create(const WorkMixPatternSetupData& setupData, Platform::Component* core, int pairCount) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    return std::make_shared<KanjiConnectRound>(core, scene, pairCount);
}

// The lists, strings and callback are taken by value, so they live in the coroutine while the
// sprites load. The setup data and the connect component are references used again after that
// wait, so the caller must keep both alive until the task ends.
Platform::Task<std::shared_ptr<KanjiConnectRound>> KanjiConnectRound::PicturesToWordsAsync(
    const WorkMixPatternSetupData& setupData, Platform::Component* core, DragConnectComponent& connect, std::vector<Particle3::SpritePanel*> pictures,
    size_t wordPanels, std::vector<const KanjiWordMaster*> words, std::string coreName, std::string coreKind, FillWordPanel fillWord,
    std::string titleCase) {
    // Dealing comes before loading, so a refused word list throws before any picture is requested.
    Deal deal = DealWords(setupData, core, pictures.size(), wordPanels, words, coreName);
    // Sprites are requested in left-column order, so sprites[i] belongs to deal.left[i] and goes
    // on pictures[i].
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(deal.left.begin(), deal.left.end()), core);
    WorkVoicePlayer* player = deal.round->VoicePlayer();
    std::vector<const Platform::Component*> panels;
    // A picture matches by its word (kept, not shown), a word by its target: the same either way.
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->Setup(deal.left[i]->KanjiWord(), sprites[i], deal.left[i]->VoiceFileName(), player, deal.targets[deal.left[i]]);
        panels.push_back(pictures[i]);
    }
    // The caller fills its own kind of word panel and returns the component, which is added after
    // the pictures for the entrance.
    for (size_t i = 0; i < wordPanels; ++i) panels.push_back(fillWord(i, *deal.right[i], player, deal.targets[deal.right[i]]));
    deal.round->Start(setupData, connect, coreKind, panels, titleCase);
    co_return deal.round;
}

// The panels should be filled before this call, since it opens the gesture and starts their
// entrance. It needs a round owned by a shared_ptr, as shared_from_this throws otherwise.
void KanjiConnectRound::Start(const WorkMixPatternSetupData& setupData, DragConnectComponent& connect, const std::string& coreKind,
                              const std::vector<const Platform::Component*>& panels, const std::string& titleCase) {
    // The gesture holds the round for as long as the screen lives.
    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [round = shared_from_this()](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(round, start, end, line, isCorrect);
        };
    connect.Setup<Particle3::IPanel>(m_scene, {}, std::move(onHit));
    WorkKindTitle::Set(setupData, coreKind, {}, titleCase);
    if (!panels.empty()) m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(panels, true);
}

// Checks the whole list, not just the words that end up picked, so a bad list fails on every run
// and not only when the draw happens to take the bad word.
std::vector<const KanjiWordMaster*> KanjiConnectRound::PickWords(const std::vector<const KanjiWordMaster*>& words, size_t count,
                                                                 const std::string& coreName) {
    const std::string where = coreName + ": ";
    if (words.size() < count)
        throw Platform::InvalidOperationException(where + std::to_string(words.size()) + " words for " + std::to_string(count) + " panels");
    std::set<std::string> kanjiWords;
    std::set<std::string> readings;
    for (const KanjiWordMaster* word : words) {
        if (!word) throw Platform::InvalidOperationException(where + "a word without a row");
        // Two words with the same text or the same reading would leave a panel with two plausible
        // partners, only one of which matches. With 橋 and 箸, both read はし, the second insert into
        // readings fails and the list is refused.
        if (!kanjiWords.insert(word->KanjiWord()).second || !readings.insert(word->HiraganaWord()).second)
            throw Platform::InvalidOperationException(where + word->KanjiWord() + " (" + word->HiraganaWord() + ") looks or reads as another word");
    }
    std::vector<const KanjiWordMaster*> picked = Sorvel::EnumerableExtensionMethods::ShuffleSafe(words);
    // Cutting a shuffled copy gives a random choice without repeats: of six words for four panels,
    // the last two are dropped. The size check above means this can only shorten the list, so no
    // null entries are added.
    picked.resize(count);
    return picked;
}

KanjiConnectRound::Deal KanjiConnectRound::DealWords(const WorkMixPatternSetupData& setupData, Platform::Component* core, size_t leftCount,
                                                     size_t rightCount, const std::vector<const KanjiWordMaster*>& words, const std::string& coreName) {
    if (leftCount != rightCount) throw Platform::InvalidOperationException(coreName + ": the columns differ in length");
    const std::vector<const KanjiWordMaster*> picked = PickWords(words, leftCount, coreName);
    Deal deal;
    // The number of picked words becomes the number of right joins that AnswerAsync waits for.
    deal.round = Create(setupData, core, static_cast<int>(picked.size()));
    // Both columns hold the same words, each shuffled by itself, so a word's place on the left
    // says nothing about its partner's place on the right.
    deal.left = Sorvel::EnumerableExtensionMethods::ShuffleSafe(picked);
    deal.right = Sorvel::EnumerableExtensionMethods::ShuffleSafe(picked);
    // There is one target for each row, keyed by the row's address. Panels of both columns look up
    // the same entry, and that is what makes a word and its partner match.
    for (const KanjiWordMaster* word : picked) deal.targets[word] = Particle3::PanelTarget::Of(word);
    return deal;
}

Platform::Task<> KanjiConnectRound::AnswerAsync(std::shared_ptr<KanjiConnectRound> round, Particle3::IPanel* startPanel,
                                                Particle3::IPanel* endPanel, DragConnectComponentLine* line, bool isCorrect) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    startPanel->PlayAnswer(isCorrect);
    endPanel->PlayAnswer(isCorrect);
    // The picture is optional; a round without one animates just the two panels.
    if (round->m_picture) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(round->m_picture, isCorrect);
    // The end panel is read for right and wrong joins alike. The miss, or the count of a right
    // join, follows only when the reading is over, and the tap block holds until then.
    co_await round->m_voicePlayer->PlayAsync(*endPanel);
    if (!isCorrect) {
        round->m_scene->Miss();
        co_return;
    }
    // IPanel is cast across to Component here, because the effect players are looked up from a
    // component.
    for (Particle3::IPanel* panel : {startPanel, endPanel})
        CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(panel));
    if (line) line->PlayCorrect();
    // Every right join but the last stops here. With four pairs the first three bring the count to
    // 1, 2 and 3 and return, which frees the next drag; the fourth makes it 4 and goes on to the
    // ending.
    if (++round->m_correctCount < round->m_pairCount) co_return;
    // An optional closing step, awaited in full before the pause and the answer.
    if (round->m_finale) co_await round->m_finale();
    co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
    co_await round->m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore

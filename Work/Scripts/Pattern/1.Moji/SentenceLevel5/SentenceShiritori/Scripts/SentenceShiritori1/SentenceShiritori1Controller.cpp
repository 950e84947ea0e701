/*
 * Runs a sorting puzzle in which picture cards are slid until their names link up. SetupAsync has
 * the tables validated, picks a chain, clones the cards in shuffled places, loads pictures and
 * sound, and gives each card its callbacks. Cards, pictures, sprites and labels are all indexed by
 * chain position, while the order on screen is asked for through NumberCard::InPlaceOrder.
 * AnswerAsync translates that screen order back into chain positions, lets IsRight judge it and,
 * when it is right, plays the names in the order laid before reporting to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/SentenceShiritori1/SentenceShiritori1Controller.h"

#include <algorithm>
#include <numeric>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Master/Generated/Scripts/Runtime/WorkSentenceShiritori1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/Common/ShiritoriChain.h"

namespace MyProject::SentenceShiritori::SentenceShiritori1 {

PLATFORM_REGISTER_COMPONENT(SentenceShiritori1Controller, SentenceShiritori1Controller);

using SortPuzzle::NumberCard;

namespace {
constexpr float kBetweenNamesSeconds = 0.5f;
}

// Walks every chain of every task in the table, not just the one about to be played, and throws at
// the first fault with the table and id in the message.
void SentenceShiritori1Controller::Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                            const MasterTableObject<WorkSentenceShiritori1PatternMaster>& chains, const std::string& chainsName) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no chains");
        for (int id : task.PatternIds()) {
            // A null row means the id is not in the chains table; the test below has to come
            // before the row is read.
            const WorkSentenceShiritori1PatternMaster* chain = KanaTaskTable::PatternRowIn(chains, chainsName, id);
            if (!chain) throw Platform::InvalidOperationException(where + "no chain " + std::to_string(id) + " in " + chainsName);
            const std::string chainWhere = chainsName + " pattern " + std::to_string(id) + ": ";
            const std::vector<std::string>& names = chain->Names();
            if (names.size() < 3 || names.size() > 4)
                throw Platform::InvalidOperationException(chainWhere + std::to_string(names.size()) + " names, not three or four");
            // Collects the names through GetName with the chain's own katakana setting, the same
            // call AnswerAsync uses, so the stored order is checked in the spelling that will be
            // judged.
            std::vector<std::string> shown;
            for (const std::string& name : names) {
                const CommonSpriteMaster* picture = CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterTable::DistinctAll(), name);
                if (!picture) throw Platform::InvalidOperationException(chainWhere + "no picture named " + name);
                shown.push_back(picture->GetName(chain->IsKatakana()));
            }
            // Besides broken links this refuses a name used twice, which the shuffle in SetupAsync
            // relies on to keep the names distinct.
            if (const std::string fault = ShiritoriChain::Fault(shown); !fault.empty())
                throw Platform::InvalidOperationException(chainWhere + "no chain: " + fault);
        }
    }
}

// The stored order passes without looking at the names. For three cards, positions {0, 1, 2} are
// right at once, while {1, 0, 2} is right only if the names in that order link.
bool SentenceShiritori1Controller::IsRight(const std::vector<int>& chainPositions, const std::vector<std::string>& names) {
    std::vector<int> inOrder(chainPositions.size());
    std::iota(inOrder.begin(), inOrder.end(), 0);
    return chainPositions == inOrder || ShiritoriChain::IsChain(names);
}

Platform::Task<> SentenceShiritori1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::string& chainsName = setupData.Row().TablePath("patterns");
    const auto& chains = setupData.Tables().Get<WorkSentenceShiritori1PatternMaster>("patterns");
    // The lambda hands Validate the chains table along with the task table, since a task can only
    // be checked against the chains it points to.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { Validate(table, name, chains, chainsName); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    // m_patternMaster points at the table's row and does not own it, so the row has to stay in
    // place for as long as the controller uses it.
    m_patternMaster = KanaTaskTable::PatternRowIn(chains, chainsName, patternId);
    if (!m_patternMaster) throw Platform::InvalidOperationException(chainsName + ": no pattern " + std::to_string(patternId));
    m_isKatakana = m_patternMaster->IsKatakana();

    // The pictures follow the order of Names(), which makes an index into m_pictures a chain
    // position.
    m_pictures = CommonSpriteMasterExtensionMethods::FindAllByName(CommonSpriteMasterTable::DistinctAll(), m_patternMaster->Names());
    const std::vector<std::string> labels =
        m_isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(m_patternMaster->Names()) : m_patternMaster->Names();
    const int count = static_cast<int>(m_pictures.size());

    // Place k shows card order[k]; the names are all different, so the row never starts in chain order.
    const std::vector<int> order = SortPuzzleUtils::ShuffleAllDistinctSafe(m_patternMaster->Names());
    std::vector<int> startPlace;
    // startPlace is the inverse of order, indexed by card: order {2, 0, 1} puts card 2 in place 0,
    // so startPlace is {1, 2, 0}.
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // One arrow stands between each two neighbouring cards, so three cards need two.
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_pictures);

    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        const CommonSpriteMaster* picture = m_pictures[i];
        // The three callbacks play the card's name and stop the drag hint, reorder the row around
        // a moved card, and check the answer. picture is captured by value because the loop
        // variable is gone by the time a callback runs.
        m_numberCards[i]->Setup(
            m_numberCards, startPlace[i], m_layoutPositions,
            [this, picture] {
                m_dragTutorial->Stop();
                m_workVoicePlayer->Play(*picture, true);
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
        SetSpriteComponentExtensionMethods::SetSprite2(m_numberCards[i], sprites[i]);
        SetTextComponentExtensionMethods::SetText2(m_numberCards[i], labels[i]);
    }

    setupData.SetRowTitle({});

    // The cards are passed in screen order, not chain order; passing m_numberCards itself would
    // hand over the solution's order.
    TweenSequenceInExtensionMethods::TweenSequenceIn(NumberCard::InPlaceOrder(m_numberCards));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);

    // A null from means there is no move to hint at, and the tutorial is then not set up.
    if (const auto [from, to] = NumberCard::HintMove(m_numberCards, order); from) m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
}

// Runs from a card's callback without being awaited, so it may be called many times before the row
// is right; the early returns leave the cards unlocked for further moves.
Platform::Task<> SentenceShiritori1Controller::AnswerAsync() {
    // The local lives until the coroutine ends, so it is held through all the waits below as well
    // as the check.
    auto block = TapBlocker::Block("SentenceShiritori1.Answer");
    // While a card is still held the row is not settled, so nothing is judged yet.
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    std::vector<int> chainPositions;
    std::vector<std::string> names;
    for (NumberCard* card : row) {
        // A card's index in m_numberCards is its chain position, so that vector must stay in chain
        // order. If the screen shows cards 2, 0, 1, chainPositions becomes {2, 0, 1}.
        const size_t position = static_cast<size_t>(std::find(m_numberCards.begin(), m_numberCards.end(), card) - m_numberCards.begin());
        chainPositions.push_back(static_cast<int>(position));
        names.push_back(m_pictures[position]->GetName(m_isKatakana));
    }
    if (!IsRight(chainPositions, names)) co_return;

    // Locks the cards before the first wait, so the row being read out stays the one that was
    // judged.
    NumberCard::Lock(m_numberCards);
    SeTypeExtensionMethods::Play(true);
    m_tweenCheckmark->Play();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberCards);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Each card speaks its own picture's name where it stands, so another chain reads as laid.
    for (size_t k = 0; k < row.size(); ++k) {
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(row[k]);
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(row[k], m_workVoicePlayer.get(), *m_pictures[static_cast<size_t>(chainPositions[k])]);
        // The pause falls between names only; after the last one the short closing delay follows
        // instead.
        if (k + 1 < row.size()) co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBetweenNamesSeconds);
    }
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentenceShiritori::SentenceShiritori1

/*
 * Runs a drag task in which kanji cards fill the gaps of words. SetupAsync resolves and shuffles
 * the words into m_datas, whose index is the slot number shared by pictures, texts, drop places
 * and m_correctCards; m_cardSlots maps a card's position to the slot it was made from. A dropped
 * card is tested by Fits, and a right one goes to AnswerAsync, which records it and strikes the
 * slot off m_correctIndices. When none is left, the same routine reads the words aloud and answers
 * the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore7 {

PLATFORM_REGISTER_COMPONENT(KanjiCore7Controller, KanjiCore7Controller);

namespace {

constexpr const char* kWhere = "kanji core 7: ";

// Changes x alone, so the height and depth set on the template survive. With no column limit the
// nodes stay in one row however many there are.
void LayOutInARow(const std::vector<Platform::Node*>& nodes, float spacing) {
    const std::vector<glm::vec2> xs =
        CloneExtensionMethods::GetCenterPositions(static_cast<int>(nodes.size()), CloneExtensionMethods::kNoColumnLimit, glm::vec2(spacing));
    for (size_t i = 0; i < nodes.size(); ++i) {
        const glm::vec3 p = nodes[i]->LocalPosition();
        nodes[i]->SetLocalPosition({xs[i].x, p.y, p.z});
    }
}

}  // namespace

// Entry for a work row of its own kind: it takes the lists from the task row and the count from
// the row's parameter, then leaves all checking to the other overload.
Platform::Task<> KanjiCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = TaskRowOf(setupData);
    co_await SetupAsync(setupData, row.Kanjis(), row.KanjiWords(), setupData.Row().Int("choices"));
}

// The hidden piece, which becomes the card's face. It needs a hideIndex within the word's pieces;
// SetupAsync stores no other.
const KanjiRubyData& KanjiCore7Controller::PieceOf(const KanjiData& data) const {
    return data.word->KanjiRubyDatas()[static_cast<size_t>(data.hideIndex)];
}

// If slots 0 and 1 hold the same word with the same gap and slot 2 another word, Fits(0, 1) is
// true and Fits(0, 2) false. The same word with a different gap does not fit either.
bool KanjiCore7Controller::Fits(int slot, int dropIndex) const {
    // m_datas has m_choiceCount entries, so this check also keeps the lookups below in range.
    if (dropIndex < 0 || dropIndex >= m_choiceCount) return false;
    // Equal by word and gap, not by slot: two slots of the same word take either of their two cards.
    const KanjiData& card = m_datas[static_cast<size_t>(slot)];
    const KanjiData& gap = m_datas[static_cast<size_t>(dropIndex)];
    return card.word == gap.word && card.hideIndex == gap.hideIndex;
}

Platform::Task<> KanjiCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> kanjis,
                                                  std::vector<std::string> kanjiWords, int choiceCount) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The five lists are parallel, one entry per slot, so the shortest sets the limit: sizes 4, 4,
    // 4, 3, 4 give three usable slots, and a choice count of 4 throws.
    const size_t slots = std::min({m_slots.size(), m_spriteButtons.size(), m_textSources.size(), m_draggableKanjiRubyCards.size(), m_dropComponents.size()});
    if (choiceCount < 1 || static_cast<size_t>(choiceCount) > slots)
        throw Platform::InvalidOperationException(std::string(kWhere) + "no room for " + std::to_string(choiceCount) + " words, only " +
                                                  std::to_string(slots));
    const size_t count = static_cast<size_t>(choiceCount);
    if (kanjis.size() < count || kanjiWords.size() < count)
        throw Platform::InvalidOperationException(std::string(kWhere) + std::to_string(kanjis.size()) + " kanji and " + std::to_string(kanjiWords.size()) +
                                                  " words for " + std::to_string(choiceCount) + " choices");
    m_choiceCount = choiceCount;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_correctIndices = CorrectIndices::Create(choiceCount);
    // One empty place per slot, filled by AnswerAsync with the card that landed there.
    m_correctCards.assign(count, nullptr);

    std::vector<KanjiData> datas;
    for (size_t i = 0; i < count; ++i) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWords[i]);
        if (!word) throw Platform::InvalidOperationException(std::string(kWhere) + kanjiWords[i] + " has no row in kanji_word");
        const KanjiRubyData& piece = KanjiWordMaze::CheckedPiece(*word, kanjis[i], kWhere);
        // The piece is a reference into the word's own vector, so subtracting the vector's start
        // gives its index: a reference to the third piece gives 2. A copy of the piece would make
        // this subtraction meaningless.
        datas.push_back({kanjis[i], word, static_cast<int>(&piece - word->KanjiRubyDatas().data())});
    }
    // The slot order is settled here, before sprites, texts and cards are made, since they all
    // index m_datas afterwards.
    Sorvel::EnumerableExtensionMethods::Shuffle(datas);
    m_datas = std::move(datas);
    std::vector<int> slotOrder(count);
    // Starts as 0, 1, 2 and is then shuffled. A result of 2, 0, 1 means that the first card
    // carries the kanji missing from slot 2.
    for (size_t i = 0; i < count; ++i) slotOrder[i] = static_cast<int>(i);
    // From three words on the cards never stand under their own pictures all at once.
    m_cardSlots = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(slotOrder);

    std::vector<const ILoadableSprite*> loadables;
    for (const KanjiData& data : m_datas) loadables.push_back(data.word);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadables, this);

    std::vector<Platform::Node*> used;
    std::vector<Platform::Node*> cardNodes;
    std::vector<DraggableKanjiRubyCard*> cards;
    // Runs over all usable slots, not just the used ones, to switch off the rest: with four slots
    // and two words, 0 and 1 go on, 2 and 3 off. The cards have nodes of their own and are
    // switched separately.
    for (size_t i = 0; i < slots; ++i) {
        const bool isUsed = i < count;
        m_slots[i]->SetActive(isUsed);
        m_draggableKanjiRubyCards[i]->GetNode()->SetActive(isUsed);
        if (!isUsed) continue;
        used.push_back(m_slots[i].Get());
        cardNodes.push_back(m_draggableKanjiRubyCards[i]->GetNode());
        cards.push_back(m_draggableKanjiRubyCards[i].Get());
    }
    // Laid out from the used nodes alone, so the row is centred for the actual number of words.
    // Slots and cards are spaced independently.
    LayOutInARow(used, m_slotLayoutSpacing);
    LayOutInARow(cardNodes, m_cardLayoutSpacing);

    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    m_wordTexts.clear();
    for (size_t i = 0; i < count; ++i) {
        const KanjiData& data = m_datas[i];
        SpriteButton* button = m_spriteButtons[i].Get();
        const KanjiWordMaster* word = data.word;
        button->Setup(word->KanjiWord(), sprites[i], [player, word] { player->Play(*word); });
        button->ApplyScale(m_scaleRate);
        button->RefitBoxCollider2D();

        const std::vector<KanjiRubyData>& pieces = word->KanjiRubyDatas();
        // One text per piece, the gap included, so that index k means the same piece in texts,
        // pieces and hideIndex, and the other characters keep their places around the gap.
        std::vector<Platform::TextMesh*> texts =
            CloneExtensionMethods::Clone(m_textSources[i].Get(), static_cast<int>(pieces.size()), m_textLayoutSpacing);
        for (size_t k = 0; k < texts.size(); ++k) {
            if (static_cast<int>(k) == data.hideIndex) {
                texts[k]->GetNode()->SetActive(false);
                // The hidden copy still has its position in the word, and the drop place is moved
                // there.
                Platform::Node* drop = m_dropComponents[i]->GetNode();
                drop->SetLocalPosition(texts[k]->GetNode()->LocalPosition());
            } else {
                TextKatakanaRubyUtils::SetKanjiRubyText(texts[k], pieces[k], m_rubySettingAsset);
            }
        }
        m_wordTexts.push_back(std::move(texts));
    }

    // Built in slot order, so the Index a drop reports can be used directly on m_datas,
    // m_spriteButtons and m_dropComponents.
    std::vector<DropComponent*> drops;
    for (size_t i = 0; i < count; ++i) drops.push_back(m_dropComponents[i].Get());
    for (size_t j = 0; j < count; ++j) {
        DraggableKanjiRubyCard* card = cards[j];
        const int slot = m_cardSlots[j];
        // The slot is captured by value, as it differs from card to card, and cards is copied
        // because the local vector is gone by the time a card is lifted. The answer is started
        // with Forget, so the drop callback does not wait for the final reading.
        card->Setup<DropComponent>(
            drops, {PieceOf(m_datas[static_cast<size_t>(slot)])}, [this, slot](DraggableData<DropComponent> drop) { return Fits(slot, drop.Index); },
            [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, card](DraggableData<DropComponent> drop) { AnswerAsync(drop.Index, card).Forget(); },
            [this](DraggableData<DropComponent> drop) {
                // A wrong drop may carry an index outside the used slots; with three words, -1 or
                // 3 plays nothing here.
                if (drop.Index >= 0 && drop.Index < m_choiceCount)
                    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteButtons[static_cast<size_t>(drop.Index)].Get());
            });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(cards, true);

    const WorkTitle title = WorkKindTitle::Of("KanjiCore7", m_isRead ? "read" : "word");
    setupData.SetTitleText(title.text, title.voices);
}

Platform::Task<> KanjiCore7Controller::AnswerAsync(int index, DraggableKanjiRubyCard* card) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    SeTypeExtensionMethods::Play(true);
    m_workVoicePlayer->Stop();
    // A placed card is locked at once, before its effects play, so it cannot be dragged out of the
    // gap again.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    SetLocalScaleComponentExtensionMethods::SetLocalScale2(card, 0);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons[static_cast<size_t>(index)].Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_dropComponents[static_cast<size_t>(index)].Get());
    // Stored under the slot it was dropped on, not the one it was made from. With two equal words
    // these can differ, and the final hop needs the card that really stands in the gap.
    m_correctCards[static_cast<size_t>(index)] = card;
    m_correctIndices.Remove(index);
    // While gaps remain the routine ends here and the taps are released; after the last one the
    // block lasts through the whole reading.
    if (m_correctIndices.IsNotEmpty()) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // No gap is left at this point, so m_correctCards has a card for each used slot. The words are
    // read in picture order, one after another.
    for (size_t i = 0; i < static_cast<size_t>(m_choiceCount); ++i) {
        std::vector<const Platform::Component*> characters;
        const std::vector<Platform::TextMesh*>& texts = m_wordTexts[i];
        // The card stands in for the inactive text of the gap: a word of three pieces with
        // hideIndex 1 hops as text 0, card, text 2.
        for (size_t k = 0; k < texts.size(); ++k)
            characters.push_back(static_cast<int>(k) == m_datas[i].hideIndex ? static_cast<const Platform::Component*>(m_correctCards[i]) : texts[k]);
        co_await m_workVoicePlayer->PlayAsync(*m_datas[i].word);
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(characters), m_workVoicePlayer.get(), false);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons[i].Get());
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    // Awaited last, so the scene gets its answer after the final word has been read and its pause
    // is over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore7

/*
 * Runs a drag-and-drop spelling puzzle, from dealing the cards to the closing animation and the
 * host's answer. SetupAsync deals the word, and each card's drop leads to AnswerAsync, which keeps
 * m_droppedCharacterCards and the panels' drop switches in step and compares the placed characters
 * with m_correctName. Cards know their character only by index: card i carries m_sortedName[i], so
 * neither list may be reordered after the deal. Once solved, m_isAnswer shuts out further drops
 * while CorrectSprite shows the picture and TweenCorrect draws the cards together.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/WisdomSortPuzzle/SortPuzzleCore1/SortPuzzleCore1Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTransformShortcutExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SortPuzzle {

PLATFORM_REGISTER_COMPONENT(CharacterPanel, SortPuzzleCharacterPanel);
PLATFORM_REGISTER_COMPONENT(CorrectSprite, SortPuzzleCorrectSprite);
PLATFORM_REGISTER_COMPONENT(TweenCorrect, SortPuzzleTweenCorrect);

// Only the alpha is set to zero; the renderer keeps its tint, so the fade in PlayAsync has just
// the opacity to bring back.
void CorrectSprite::Setup(std::shared_ptr<Platform::Sprite> sprite) {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    renderer->SetSprite(std::move(sprite));
    Platform::Color color = renderer->GetColor();
    color.a = 0.0f;
    renderer->SetColor(color);
}

// The hop is optional and not waited for; the task ends with the fade, even if the hop is still
// running.
Platform::Task<> CorrectSprite::PlayAsync() {
    if (TweenSpriteCorrect* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    co_await ITweenOneShotExtensionMethods::PlayAsync(m_tweenFadeInOneShot.Get());
}

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<DraggableTextCard*>& characterCards) {
    // Copied because the parameter is a reference and the delay below suspends: the caller's
    // vector may be gone by the time the loop runs.
    const std::vector<DraggableTextCard*> cards = characterCards;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_tweenCorrectDelay);
    // The index of the row's centre, a half when the count is even: 5 cards give 2, 4 cards give
    // 1.5.
    const float middle = (static_cast<float>(cards.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableTextCard* card = cards[i];
        // The cards' own draw orders would split the closed word into layers over the picture.
        if (auto* group = card->GetNode()->GetComponentInChildren<Platform::SortingGroup>(true)) Platform::Destroy(group);
        // The gap between neighbours changes by m_moveEndValue and the centre stays put. With 3
        // cards and -0.75 the shifts are +0.75, 0 and -0.75. This holds only if the cards come in
        // left to right order.
        const float x = card->GetNode()->LocalPosition().x + m_moveEndValue * (static_cast<float>(i) - middle);
        TweenComponentTransformShortcutExtensionMethods::DOLocalMoveX(card, x, m_moveDuration).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    }
}

}  // namespace MyProject::SortPuzzle

namespace MyProject::SortPuzzle::SortPuzzleCore1 {

PLATFORM_REGISTER_COMPONENT(SortPuzzleCore1Controller, SortPuzzleCore1Controller);

// Words of one or two characters pass even when they have no second order: "aa" is accepted, "aaa"
// is refused and "aab" is accepted. The shuffle in SetupAsync insists on a changed order only for
// longer words, so only there would a single repeated character be a problem.
bool SortPuzzleCore1Controller::IsSortable(const std::vector<std::string>& characters) {
    if (characters.empty()) return false;
    if (characters.size() < 3) return true;
    return std::any_of(characters.begin(), characters.end(), [&](const std::string& c) { return c != characters.front(); });
}

Platform::Task<> SortPuzzleCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& text,
                                                       std::shared_ptr<Platform::Sprite> sprite, const std::string& voiceFileName, bool isDragTutorial) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    m_voiceFileName = voiceFileName;

    m_correctName = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    // Reshuffling a word of one repeated character would never end.
    if (!IsSortable(m_correctName)) throw Platform::InvalidOperationException("the word \"" + text + "\" has no other order to sort");
    const int count = static_cast<int>(m_correctName.size());
    m_sortedName = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(m_correctName);
    m_isAnswer = false;

    m_characterPanels = CloneExtensionMethods::Clone(m_characterPanelSource.Get(), count, m_iconLayoutSpacing);
    m_correctSprite->Setup(std::move(sprite));
    m_characterCards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), count, m_cardLayoutSpacing);
    // Sized with the cards and panels, one slot per place; a null slot means an empty place.
    m_droppedCharacterCards.assign(m_characterCards.size(), nullptr);

    for (size_t i = 0; i < m_characterCards.size(); ++i) {
        DraggableTextCard* card = m_characterCards[i];
        // The accept test lets every panel through, because occupancy is ruled by SetCanDrop in
        // AnswerAsync. The drop handed to the last callback may be null, which PanelOf turns into
        // "no place".
        card->Setup(
            m_sortedName[i], [](DropComponent*) { return true; }, [this, card] { OnBeginDrag(card); }, {}, {},
            [this, card](DropComponent* drop) { AnswerAsync(card, drop).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterCards);

    if (isDragTutorial) {
        // Leads the first card to a place where its character belongs. For the word a, b, c dealt
        // as c, a, b that is panel 2. The search cannot fail, since m_sortedName is a shuffle of
        // m_correctName; a repeated character gets its first place.
        const auto place = std::find(m_correctName.begin(), m_correctName.end(), m_sortedName.front());
        m_dragTutorial->Setup(m_characterCards.front(), m_characterPanels[static_cast<size_t>(place - m_correctName.begin())]);
    }
    co_return;
}

void SortPuzzleCore1Controller::OnBeginDrag(DraggableTextCard* card) {
    if (m_isAnswer) return;
    IHasSortingOrderExtensionMethods::SetSortingOrders(m_characterCards, card, CARD_SORTING_ORDER);
    const auto it = std::find(m_characterCards.begin(), m_characterCards.end(), card);
    // Sounds the kana of the picked-up card, found through the card's index in the deal.
    VoiceHiraganaTypeExtensionMethods::Play(this, m_sortedName[static_cast<size_t>(it - m_characterCards.begin())]);
}

// Gives -1 both for a null drop and for a target that is none of this puzzle's panels; AnswerAsync
// then leaves the card unplaced.
int SortPuzzleCore1Controller::PanelOf(const DropComponent* drop) const {
    if (!drop) return -1;
    for (size_t i = 0; i < m_characterPanels.size(); ++i)
        if (m_characterPanels[i]->GetDropComponent() == drop) return static_cast<int>(i);
    return -1;
}

// Returns characters rather than cards, so two cards with the same kana can stand in for each
// other. Empty places keep their entry, which keeps index i on place i.
std::vector<std::string> SortPuzzleCore1Controller::PlacedCharacters() const {
    std::vector<std::string> out;
    for (const DraggableTextCard* card : m_droppedCharacterCards) {
        if (!card) {
            out.emplace_back();
            continue;
        }
        const auto it = std::find(m_characterCards.begin(), m_characterCards.end(), card);
        out.push_back(m_sortedName[static_cast<size_t>(it - m_characterCards.begin())]);
    }
    return out;
}

void SortPuzzleCore1Controller::PlayPlacement() const {
    if (!m_audioClip.empty()) SePlayer::PlayAsync(m_audioClip, 1.0f).Forget();
}

Platform::Task<> SortPuzzleCore1Controller::AnswerAsync(DraggableTextCard* card, DropComponent* drop) {
    if (m_isAnswer) co_return;
    auto block = TapBlocker::Block("SortPuzzleCore1.Answer");
    m_workVoicePlayer->Stop();

    // Frees the card's former place before the new one is filled. In the other order, a card
    // dropped back on its own panel would be cleared out of the slot it had just taken.
    for (size_t i = 0; i < m_droppedCharacterCards.size(); ++i) {
        if (m_droppedCharacterCards[i] != card) continue;
        m_droppedCharacterCards[i] = nullptr;
        m_characterPanels[i]->GetDropComponent()->SetCanDrop(true);
    }
    if (const int panel = PanelOf(drop); panel >= 0) {
        drop->SetCanDrop(false);
        m_droppedCharacterCards[static_cast<size_t>(panel)] = card;
    }
    // An incomplete or wrong row ends here with m_isAnswer still false, so the cards stay where
    // they are and can be moved on.
    if (std::find(m_droppedCharacterCards.begin(), m_droppedCharacterCards.end(), nullptr) != m_droppedCharacterCards.end() ||
        PlacedCharacters() != m_correctName) {
        PlayPlacement();
        co_return;
    }

    // Set before the first wait, so a drop or drag arriving during the closing returns at once.
    m_isAnswer = true;
    // The waits below can outlast this component. Where the reference tests false, the coroutine
    // ends without touching a member again.
    const Platform::Ref<Platform::Component> alive(this);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_characterCards);
    // A shadow lies under every card; with the card's face gone it would frame the kana in grey.
    for (DraggableTextCard* c : m_characterCards)
        if (auto* shadow = c->GetNode()->GetComponentInChildren<DragShadowBase>(true)) shadow->GetNode()->SetActive(false);
    for (CharacterPanel* panel : m_characterPanels) panel->GetNode()->SetActive(false);
    if (TweenFadeOutOneShot* tray = m_characterCardBase.Get()) ITweenOneShotExtensionMethods::Play(tray);
    SeTypeExtensionMethods::Play(true);

    // m_characterCards is still in dealt order, while TweenCorrect and the hops need the word from
    // left to right. Cards dealt c, a, b and now standing as a, b, c are therefore sorted by their
    // x position.
    std::vector<DraggableTextCard*> ordered = m_characterCards;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DraggableTextCard* a, const DraggableTextCard* b) { return a->GetNode()->Position().x < b->GetNode()->Position().x; });
    // Not awaited: the picture fades in during the half second that follows.
    m_correctSprite->PlayAsync().Forget();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.5);
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(ordered);
    // TweenCorrect returns while its moves are still running, so this pause gives them time before
    // the word is read. It equals the default m_moveDuration; a longer duration would let the
    // voice start before the cards have closed up.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.5);
    if (!alive) co_return;
    co_await m_workVoicePlayer->PlayAsync(m_voiceFileName, false);
    if (!alive) co_return;
    std::vector<const Platform::Component*> hops(ordered.begin(), ordered.end());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(hops), m_workVoicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_correctSprite.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The host is answered last, after the voice, the hops and the final delay.
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::SortPuzzle::SortPuzzleCore1

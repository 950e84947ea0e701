/*
 * Builds a board of kana panels and shuffled cards, then judges each card dropped on a panel.
 * SetupAsync clones the panels before the cards, because each card is given the panel list and a
 * test that compares kana. A right drop goes to AnswerAsync, which strikes the card's position off
 * m_toPlace, the one record of progress. While positions remain it only plays the effects; the
 * last one leads, after a delay, to the scene's Answer().
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/SelectPairCharacter2CoreController.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject::SelectPairCharacter2 {

PLATFORM_REGISTER_COMPONENT(SelectPairCharacter2CoreController, SelectPairCharacter2CoreController);

namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

namespace {
// The task whose id this is shows the hand hint.
constexpr int kTutorialTaskId = 5;

// Ties a sample's kana to its colour, so that a card still wears the colour of its own panel
// wherever the shuffle puts it.
struct Pair {
    int index;
    std::string character;
    Platform::Color color;
};
}  // namespace

Platform::Task<> SelectPairCharacter2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                const std::vector<std::string>& sampleCharacters,
                                                                const std::vector<std::string>& choiceCharacters, bool isKatakana) {
    m_scene = setupData.WorkMixScene();
    const int count = static_cast<int>(sampleCharacters.size());
    // Holds the card positions still to be placed; it has to be filled before any card can be
    // dropped, since AnswerAsync removes from it.
    m_toPlace = CorrectIndices::Create(count);

    std::vector<Pair> pairs;
    // at() throws when there are fewer colours than samples, and does so before anything is
    // cloned. The unchecked m_colors[i] for the panels below leans on this.
    for (int i = 0; i < count; ++i) pairs.push_back({i, sampleCharacters[static_cast<size_t>(i)], m_colors.at(static_cast<size_t>(i))});
    // Only the pairs are mixed. The panels below read choiceCharacters and m_colors by their own
    // index, so they keep the given order.
    Sorvel::EnumerableExtensionMethods::Shuffle(pairs);

    m_panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_characterPanelSource.Get(), count, LayoutPositionCalculator::GetPositionsCentering(count, m_characterPanelColumn, m_characterPanelLayoutSpacing));
    // at() also stops the setup when there are fewer choices than panels.
    for (size_t i = 0; i < m_panels.size(); ++i) m_panels[i]->Setup(choiceCharacters.at(i), m_colors[i], m_scene);

    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_textCardSource.Get(), count, LayoutPositionCalculator::GetPositions(count, m_textCardColumn, m_textCardLayoutSpacing));
    std::vector<DropComponent*> drops;
    for (CharacterPanel* panel : m_panels) drops.push_back(panel->GetDropComponent());
    // i is the card's place after the shuffle. It is this number that the drop callback hands to
    // AnswerAsync, to be removed from m_toPlace.
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableTextCard* card = m_cards[i];
        const Pair& pair = pairs[i];
        // The kana the right panel must show. With isKatakana true a card "ア" gives "あ", and the
        // drop is right on a panel whose Character() is "あ". Because kana are compared and not
        // indices, two panels with the same kana would both take the card.
        const std::string pairCharacter = isKatakana ? Kana::ToHiragana(pair.character) : Kana::ToKatakana(pair.character);
        // A copy of the complete list, captured by value below, so that the callback can reorder
        // all the cards without reaching back into this controller.
        const std::vector<DraggableTextCard*> cards = m_cards;
        card->Setup<CharacterPanel>(
            m_panels, pair.character,
            [pairCharacter](DraggableData<CharacterPanel> data) { return data.Component->Character() == pairCharacter; },
            [cards, card, character = pair.character] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                VoiceHiraganaTypeExtensionMethods::Play(card, character);
            },
            [this, index = static_cast<int>(i), card](DraggableData<CharacterPanel> data) { AnswerAsync(index, card, data.Component).Forget(); },
            [](DraggableData<CharacterPanel> data) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(data.Component); });
        // The card carries its panel's colour, shown only once it is placed.
        SetColorComponentExtensionMethods::SetColor2(card, pair.color.WithAlpha(0.0f));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    KanaCoreTitle::Set(setupData, "SelectPairCharacter2Core", isKatakana);

    // front() on an empty vector is undefined, so a setup without cards skips the hint altogether.
    if (!m_cards.empty()) {
        const std::string first = m_cards.front()->CharacterText()->text();
        const std::string pairCharacter = isKatakana ? Kana::ToHiragana(first) : Kana::ToKatakana(first);
        // The hint leads from the first card to the panel of its reading, which the shuffle can
        // put at any place, so it is searched by kana. If no panel matches, the hint is not set
        // up.
        const auto panel = std::find_if(m_panels.begin(), m_panels.end(), [&](CharacterPanel* p) { return p->Character() == pairCharacter; });
        if (panel != m_panels.end()) m_dragTutorial->Setup(setupData.TaskId() == kTutorialTaskId, m_cards.front(), (*panel)->GetDropComponent());
    }
    // Nothing above awaits; this co_return is what makes the method a coroutine that can return a
    // Task.
    co_return;
}

// Started by a right drop and not awaited there, so the effects, the delay and the answer run on
// their own.
Platform::Task<> SelectPairCharacter2CoreController::AnswerAsync(int index, DraggableTextCard* card, CharacterPanel* panel) {
    // A local of the coroutine, so it is held until the coroutine ends: for an earlier card up to
    // the early co_return below, for the last card through the delay and Answer().
    auto block = TapBlocker::Block("SelectPairCharacter2Core.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // A placed card must stay where it is; if it could be dropped again, its index would be
    // removed a second time.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeInOneShotExtensionMethods::PlayFadeInAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
    // True while other positions remain. With three cards the first two right drops end here and
    // the third goes on to the answer.
    if (m_toPlace->Remove(index)) co_return;

    // The controller can be destroyed during the delay. The Ref then tests false, and the check
    // has to come before m_scene is read, since that goes through this.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPairCharacter2

/*
 * Hides the table's two column headings and has the child drag colour names onto their columns.
 * The cards are shuffled while the columns keep their order, and
 * DraggableTextCardExtensionMethods::Setup gets the keys of both sides to pair them. AnswerAsync
 * handles one placed card at a time, reveals that column's heading and finishes the task when
 * m_correctIndices is empty.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable5/NumberTable5Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberTable::NumberTable5 {

PLATFORM_REGISTER_COMPONENT(NumberTable5Controller, NumberTable5Controller);

namespace {
namespace Colors = CommonSpriteColorTypeExtensionMethods;
}  // namespace

Platform::Task<> NumberTable5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    Open(data, {.hasField = true, .distinctColumns = true});
    // Shuffles a copy, since m_colors gives the column order and must stay as it is.
    std::vector<CommonSpriteColorType> cardColors(m_colors.begin(), m_colors.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(cardColors);
    // Made after the shuffle, so key i, colour i and card i belong together.
    const std::vector<std::string> cardKeys = Colors::GetShortNames(cardColors);
    BuildShapeList();
    BuildTable();
    // One drop area is placed at each heading position, so a drop index is also a column index.
    // AnswerAsync relies on this to find the heading.
    const std::vector<DropComponent*> drops = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_dropComponentSource.Get(), m_columnHeadingPositions);
    BuildField();
    std::vector<DraggableTextCard*> cards = CloneExtensionMethods::Clone(m_textCardSource.Get(), 2, m_textCardLayoutSpacing);
    // One index for each of the two cards; this replaces the empty set the field starts with.
    m_correctIndices = CorrectIndices::Create(2);
    co_await LoadAsync();
    ShowTable();
    // The names in the headings are the answer: each shows once its card is placed.
    for (Platform::TextMesh* heading : m_columnHeadings) heading->GetNode()->SetActive(false);
    ShowField();
    ScaleField();
    // AnswerAsync has no branch for a wrong column, so it must be called just for a card whose key
    // matches the drop's key.
    DraggableTextCardExtensionMethods::Setup(
        cards, drops, m_columnKeys, cardKeys, [this](int i, DraggableTextCard* card, int j) { return AnswerAsync(i, card, j); }, [](int) {});
    const std::vector<Platform::Color> strong = Colors::GetStrongColors(cardColors);
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->CharacterText()->SetColor(strong[i]);
    // Finds where the shuffle put the first column's card, so the tutorial shows a correct drag to
    // drop 0. If the columns are red and blue and the cards blue and red, this is 1.
    const size_t first = static_cast<size_t>(std::ranges::find(cardColors, m_colors[0]) - cardColors.begin());
    m_dragTutorial->Setup(data.IsFirstHalfMissionAndFirstTask(), cards[first], drops[0]);
    data.SetRowTitle({});
}

Platform::Task<> NumberTable5Controller::AnswerAsync(int cardIndex, DraggableTextCard* card, int dropIndex) {
    auto block = TapBlocker::Block();
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    // A placed card must not be dragged again, as its index is about to be removed.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    m_columnHeadings[static_cast<size_t>(dropIndex)]->GetNode()->SetActive(true);
    m_correctIndices.Remove(cardIndex);
    // The first card placed ends here with one index left; the second empties the set and goes on
    // to the answer.
    if (!m_correctIndices.IsEmpty()) co_return;
    co_await AnswerAfterDelayAsync();
}

}  // namespace MyProject::NumberTable::NumberTable5

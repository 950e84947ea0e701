/*
 * Cuts a picture into upright strips, puts them on cards in a disturbed order and lets the cards
 * be slid until the picture is whole again. SetupAsync finds the task, builds the start order with
 * Shuffle, places the cards, then loads and cuts the picture and gives strip k to card k. Sliding
 * a card reorders the shared m_numberCards row over m_layoutPositions, and a further callback
 * starts AnswerAsync. That method leaves an unsolved row alone; a solved one is locked, its strips
 * give way to the whole picture, and the scene gets the answer after two pauses.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/PictureDrag/Scripts/PictureDrag1/PictureDrag1Controller.h"

#include <algorithm>
#include <numeric>
#include "Base/Master/PictureDragMaster/Master/Generated/Scripts/Runtime/WorkPictureDrag1Masters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Base/Scripts/UI/Setter/SetActiveComponent.h"
#include "Base/Scripts/UI/Setter/SetSizeComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"

namespace MyProject::PictureDrag::PictureDrag1 {

PLATFORM_REGISTER_COMPONENT(PictureDrag1Controller, PictureDrag1Controller);

using SortPuzzle::NumberCard;

void PictureDrag1Controller::Validate(const MasterTableObject<WorkPictureDrag1Master>& table, const std::string& tableName) {
    for (const WorkPictureDrag1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pictures");
        // SetupAsync divides the row width by this number and reads the first cut strip, so a
        // count of 0 has to be stopped here as well as a count of 1.
        if (row.Column() < 2) throw Platform::InvalidOperationException(where + "Column " + std::to_string(row.Column()) + ", fewer than 2 strips");
    }
}

std::vector<int> PictureDrag1Controller::Shuffle(int column, bool isAll) {
    // Clamped at 0, because a negative int cast to size_t would ask for an enormous vector.
    std::vector<int> allIndexes(static_cast<size_t>(std::max(column, 0)));
    std::iota(allIndexes.begin(), allIndexes.end(), 0);
    // For 4 columns the list is {0, 1, 2, 3}. Without isAll, two neighbours trade places, for
    // example {0, 2, 1, 3}; with it, the whole list is shuffled.
    return isAll ? SortPuzzleUtils::ShuffleAllDistinctSafe(allIndexes) : SortPuzzleUtils::ShuffleOneDistinctSafe(allIndexes);
}

Platform::Task<> PictureDrag1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();

    const WorkPictureDrag1Master& task = KanaTaskTable::FindTaskRow<WorkPictureDrag1Master>(setupData, &Validate);
    const std::string& patternsPath = setupData.Row().TablePath("patterns");
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    m_patternMaster = KanaTaskTable::PatternRowIn(setupData.Tables().Get<WorkPictureDrag1PatternMaster>("patterns"), patternsPath, patternId);
    if (!m_patternMaster) throw Platform::InvalidOperationException(patternsPath + ": no pattern " + std::to_string(patternId));
    const int count = task.Column();

    // Place k shows strip order[k]: strip i starts at the place that shows it.
    const std::vector<int> order = Shuffle(count, task.IsAll());
    // For each strip, the place it starts at: order {1, 2, 0} puts strip 0 at place 2, strip 1 at
    // place 0 and strip 2 at place 1, which gives {2, 0, 1}.
    std::vector<int> startPlace;
    // m_layoutSpacing is the width of the whole row, so the step between cards shrinks as strips
    // are added: a width of 8 with 4 strips puts them 2 apart.
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing / static_cast<float>(count), m_layoutPositions, startPlace);

    std::shared_ptr<Platform::Sprite> picture = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_patternMaster, this);
    // Checked before the cut, which dereferences the picture.
    if (!picture) throw Platform::InvalidOperationException(patternsPath + ": no picture " + m_patternMaster->SpritePath());
    // Cuts count columns and a single row. The handle is tied to this component and also kept in
    // m_pieces, because the pieces reference below points into it.
    m_pieces = Sorvel::IDisposableAddToExtensionMethods::AddTo(SpriteCreator::Create(*picture, count, 1), static_cast<Platform::Component*>(this));
    const std::vector<std::shared_ptr<Platform::Sprite>>& pieces = m_pieces->Sprites();

    for (size_t k = 0; k < m_numberCards.size(); ++k) {
        // Each card gets the whole card list, since sliding one moves others. The callbacks end
        // the title speech and the hint with a sound, reorder the row, and start the answer check
        // without waiting for it.
        m_numberCards[k]->Setup(
            m_numberCards, startPlace[k], m_layoutPositions,
            [this] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                m_dragTutorial->Stop();
                SeTypeExtensionMethods::Play(SeType::POCO);
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
    }
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_sampleSpriteRenderer.Get(), picture);
    for (size_t k = 0; k < m_numberCards.size(); ++k) {
        SetSpriteComponentExtensionMethods::SetSprite2All(m_numberCards[k], pieces[k]);
        // The drawn size comes from the first strip for every card, so the cards match, while the
        // collider below follows the card's own strip.
        SetSizeComponentExtensionMethods::SetSize2(m_numberCards[k], glm::vec2(pieces.front()->bounds().size()));
        // A card without a box collider in its node or children is left as it is.
        if (auto* collider = m_numberCards[k]->GetNode()->GetComponentInChildren<Platform::BoxCollider2D>()) collider->SetSize(glm::vec2(pieces[k]->bounds().size()));
    }

    setupData.SetRowTitle({});
    // Passed in place order, so the entrance follows the row as it is seen and not the strip
    // numbers.
    TweenSequenceInExtensionMethods::TweenSequenceIn(NumberCard::InPlaceOrder(m_numberCards));

    // A null from means there is no move to show, and the tutorial is then not set up.
    if (const auto [from, to] = NumberCard::HintMove(m_numberCards, order); from) m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
}

Platform::Task<> PictureDrag1Controller::AnswerAsync() {
    auto block = TapBlocker::Block("PictureDrag1.Answer");
    // Most slides end here with the row still wrong; nothing has been changed yet, so the child
    // can go on.
    if (!NumberCard::IsSolved(m_numberCards)) co_return;
    NumberCard::Lock(m_numberCards);

    SeTypeExtensionMethods::Play(SeType::CORRECT);
    for (NumberCard* card : m_numberCards) {
        // The fade is started before the card is switched off, while the strip is still active to
        // take it from.
        TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
        SetActiveComponentExtensionMethods::SetActive2(card, false);
    }
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // Set once the first pause is over, when the strips have been switched off and the whole
    // picture takes their place.
    for (NumberCard* card : m_numberCards) card->IsStop = true;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_tweenSpriteCorrect.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the second pause for the whole
    // picture.
    co_await m_scene->Answer();
}

}  // namespace MyProject::PictureDrag::PictureDrag1

/*
 * Sets a task where picture cards are slid until each stands in the place of its labelled shape.
 * SetupAsync takes the shapes of a checked task, draws a picture for each, shuffles the start
 * order, and then fills labels and cards once their sprites have loaded. m_shapes, m_pictures and
 * m_numberCards run in parallel: entry j of each belongs to place j of the solved row. A card's
 * callbacks lead to OnDrag, which reorders the row, and to AnswerAsync, which asks IsSolved and
 * closes the task once. IsSolved compares pictures, so the shuffle also works on pictures to make
 * sure the start is not already solved.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ShapeSortPuzzle/ShapeSortPuzzle1/ShapeSortPuzzle1Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkShapeSortPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::ShapeSortPuzzle::ShapeSortPuzzle1 {

PLATFORM_REGISTER_COMPONENT(ShapeSortPuzzle1Controller, ShapeSortPuzzle1Controller);

using SortPuzzle::NumberCard;

// Filters the whole picture table and returns pointers to its rows. The result is empty when no
// row is a plain picture of the shape, which CheckRows turns into an error.
std::vector<const ShapeSpriteMaster*> ShapeSortPuzzle1Controller::Pictures(ShapeType shapeType) {
    std::vector<const ShapeSpriteMaster*> out;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.IsPlainShape(shapeType)) out.push_back(&row);
    return out;
}

void ShapeSortPuzzle1Controller::CheckRows(const Tasks& tasks, const std::string& tasksName) {
    for (const WorkShapeSortPuzzle1Master& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        const std::vector<ShapeType>& shapes = task.ShapeTypes();
        // Tested first, since setup indexes shapes, labels and cards up to SHAPE_COUNT and relies
        // on this length.
        if (shapes.size() != SHAPE_COUNT)
            throw MasterDataException(where + std::to_string(shapes.size()) + " shapes, not " + std::to_string(SHAPE_COUNT));
        for (ShapeType shape : shapes)
            if (Pictures(shape).empty()) throw MasterDataException(where + "shape " + std::to_string(static_cast<int>(shape)) + " has no picture");
        // The set drops repeats: shapes A, A, B leave 2 entries and pass, while A, A, A leave 1
        // and are refused.
        if (std::set<ShapeType>(shapes.begin(), shapes.end()).size() < 2) throw MasterDataException(where + "one shape three times has no order to sort");
    }
}

Platform::Task<> ShapeSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    // Reset here so that a new setup can be answered again; AnswerAsync sets it once the row is
    // solved.
    m_isAnswered = false;
    const WorkShapeSortPuzzle1Master& task = KanaTaskTable::FindTaskRow<WorkShapeSortPuzzle1Master>(
        setupData, [](const Tasks& table, const std::string& name) { CheckRows(table, name); });
    // The task's order of shapes is the solution: shape j labels place j, and card j shows its
    // picture.
    m_shapes = ShapeTypeExtensionMethods::GetMasters(task.ShapeTypes());

    // Any picture of each shape, drawn afresh every task.
    m_pictures.clear();
    for (const ChieShapeMaster* shape : m_shapes) {
        const std::vector<const ShapeSpriteMaster*> pictures = Pictures(shape->GetShapeType());
        // CheckRows guarantees at least one picture, so the range is not empty. The upper bound
        // must be exclusive, as the size itself would index past the end.
        m_pictures.push_back(pictures[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(pictures.size())))]);
    }
    // Two shapes alike may draw one picture; the start must still differ from the solution.
    if (std::all_of(m_pictures.begin(), m_pictures.end(), [&](const ShapeSpriteMaster* p) { return p == m_pictures.front(); }))
        throw MasterDataException("the three cards drew one picture: no order to sort");
    // Shuffled by picture and not by card number: with pictures P, P, Q, swapping the first two
    // cards would look the same and already count as solved.
    m_order = SortPuzzleUtils::ShuffleOneDistinctSafe(m_pictures);

    std::vector<int> startPlace;
    // m_order lists the card at each place and startPlace the place of each card; order {1, 2, 0}
    // gives start places {2, 0, 1}.
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), m_order, m_layoutSpacing, m_layoutPositions, startPlace);
    // The labels use the same spacing as the cards but are never shuffled or moved by OnDrag, so
    // they mark the places to be filled.
    const std::vector<Platform::SpriteRenderer*> labels = CloneExtensionMethods::Clone(m_colorTextSource.Get(), static_cast<int>(SHAPE_COUNT), m_layoutSpacing);
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), static_cast<int>(SHAPE_COUNT) - 1, m_layoutSpacing);

    std::vector<const ShapeSpriteMaster*> plain;
    for (int id : m_shapeSpriteIds) plain.push_back(ShapeSpriteMasterTable::FindByShapeSpriteId(id));
    // An id without a row came back as null above; it is caught here before the list goes to the
    // loader.
    if (std::find(plain.begin(), plain.end(), nullptr) != plain.end()) throw MasterDataException("the labels name a shape picture the table lacks");
    // The component may be destroyed while the sprites load. This reference is tested after the
    // awaits and before any member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    // Both load tasks are created before either is awaited; cardSprites then follows m_pictures
    // and labelSprites follows m_shapeSpriteIds.
    auto loadCards = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_pictures), this);
    auto loadLabels = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(plain), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> cardSprites = co_await std::move(loadCards);
    const std::vector<std::shared_ptr<Platform::Sprite>> labelSprites = co_await std::move(loadLabels);
    if (!alive) co_return;
    const ShapeSpriteSetting setting(labelSprites);

    for (size_t k = 0; k < SHAPE_COUNT; ++k) {
        SetTextComponentExtensionMethods::SetText2(labels[k], m_shapes[k]->Name());
        SetColorComponentExtensionMethods::SetColor2(labels[k], m_shapes[k]->ColorType());
        SetSpriteComponentExtensionMethods::SetSprite2(labels[k], setting.GetSprite(*m_shapes[k]));
    }

    // A card's place is its index in the row sorted by x; card j belongs in place j.
    const std::vector<NumberCard*> byPlace = NumberCard::InPlaceOrder([&] {
        // Setup has not run yet, so the start places are written to the cards first; otherwise
        // InPlaceOrder would have no start order to go by.
        for (size_t j = 0; j < m_numberCards.size(); ++j) m_numberCards[j]->SetIndex(startPlace[j]);
        return m_numberCards;
    }());
    for (size_t j = 0; j < m_numberCards.size(); ++j) {
        // Copied into the callback, so a press does not have to look the shape up again.
        const std::string voice = m_shapes[j]->VoiceFileName();
        // Setup gets the full card list because sliding one card shifts others. The last callback
        // starts AnswerAsync without waiting for its end.
        m_numberCards[j]->Setup(
            m_numberCards, startPlace[j], m_layoutPositions,
            [this, voice] {
                m_dragTutorial->Stop();
                m_workVoicePlayer->Play(voice, true);
            },
            [this](NumberCard* card) { OnDrag(card); }, [this] { AnswerAsync().Forget(); });
        SetSpriteComponentExtensionMethods::SetSprite2All(m_numberCards[j], cardSprites[j]);
    }

    setupData.SetRowTitle({});
    // The cards come in from left to right as they stand, so the entrance does not give away the
    // solved order.
    TweenSequenceInExtensionMethods::TweenSequenceIn(byPlace);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);
    // Worked out after every card has its start place. Either end may be null when there is no
    // move to show, and the tutorial then stays unset.
    const auto [from, to] = NumberCard::HintMove(m_numberCards, m_order);
    if (from && to) m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
}

void ShapeSortPuzzle1Controller::OnDrag(NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }

bool ShapeSortPuzzle1Controller::IsSolved() const {
    // While a card is still held, its place is not final, so the row does not count as solved even
    // if the order happens to be right.
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) return false;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    // Pictures are compared, not cards: a picture standing where an equal one belongs is as right.
    for (size_t k = 0; k < row.size(); ++k) {
        // Turns the card at place k back into its card number, which is also its index in
        // m_pictures.
        const size_t card = static_cast<size_t>(std::find(m_numberCards.begin(), m_numberCards.end(), row[k]) - m_numberCards.begin());
        // With pictures P, P, Q, the card row 1, 0, 2 passes because places 0 and 1 both want P,
        // while 2, 0, 1 fails at place 0, where Q stands for P.
        if (m_pictures[card] != m_pictures[k]) return false;
    }
    return true;
}

Platform::Task<> ShapeSortPuzzle1Controller::AnswerAsync() {
    auto block = TapBlocker::Block("ShapeSortPuzzle1.Answer");
    // The flag covers the pause below: a second callback in that time would find the row still
    // solved and answer the task twice.
    if (m_isAnswered || !IsSolved()) co_return;
    m_isAnswered = true;
    NumberCard::Lock(m_numberCards);
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // Passed in place order, since equal pictures may have left card numbers out of sequence in
    // the solved row.
    NumberCard::PlaySolved(NumberCard::InPlaceOrder(m_numberCards), m_arrows);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be gone after the pause, and then m_workMixScene must not be read through
    // it.
    if (!alive) co_return;
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::ShapeSortPuzzle::ShapeSortPuzzle1

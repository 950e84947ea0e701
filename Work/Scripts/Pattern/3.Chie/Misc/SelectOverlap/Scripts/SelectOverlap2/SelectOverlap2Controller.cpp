/*
 * Runs a drag screen where shape cards are laid on one another in the order the title gives.
 * SetupAsync draws the number of shapes, their order and a picture for each, then makes one drop
 * place per step and one card per picture. The cards' callbacks and AnswerAsync share
 * m_currentIndex: the drop test compares a card with the shape due at that index, and AnswerAsync
 * moves it on after a right drop. One drop place is active at a time, and the scene gets its
 * answer once the last card lies in place.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Scripts/SelectOverlap2/SelectOverlap2Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectOverlap/Master/Generated/Scripts/Runtime/WorkSelectOverlapMasters.h"

namespace MyProject::SelectOverlap2 {

PLATFORM_REGISTER_COMPONENT(SelectOverlap2Controller, SelectOverlap2Controller);

namespace {
// The task id for which SetupAsync switches the drag tutorial on.
constexpr int kHintTask = 1;

// SetupAsync draws up to kShapeCount different shapes from this list, so it must hold at least
// that many.
const std::vector<ShapeType>& AllShapes() {
    static const std::vector<ShapeType> shapes{ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART};
    return shapes;
}

// Walks the master table and not the row's ids, so the result is in table order and an id listed
// twice adds nothing. An unknown id simply drops out, which is why Check looks up each id
// separately.
std::vector<const ShapeSpriteMaster*> Targets(const WorkSelectOverlap2Master& row) {
    std::vector<const ShapeSpriteMaster*> out;
    for (const ShapeSpriteMaster& s : ShapeSpriteMasterTable::All())
        if (std::find(row.ShapeSpriteIds().begin(), row.ShapeSpriteIds().end(), s.ShapeSpriteId()) != row.ShapeSpriteIds().end()) out.push_back(&s);
    return out;
}

struct Draw {
    std::vector<ShapeType> order;
    std::vector<const ShapeSpriteMaster*> pictures;  // in the order's order
};

// The key follows the drawn order: pictures a and b give select_overlap_2:a:b, and the same two
// the other way round make a different question.
std::string Question(const Draw& d) {
    std::string q = "select_overlap_2";
    for (const ShapeSpriteMaster* p : d.pictures) q += ":" + p->SpritePath();
    return q;
}
}  // namespace

void SelectOverlap2Controller::Check(const std::string& path, std::span<const WorkSelectOverlap2Master> tasks, const ColumnRowData& grid,
                                     const std::vector<std::string>& excludeLayoutNames) {
    for (const WorkSelectOverlap2Master& task : tasks) {
        const std::string where = path + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.TotalCounts().empty()) throw Platform::InvalidOperationException(where + "no count of shapes");
        for (int n : task.TotalCounts()) {
            if (n < 1 || n > kShapeCount)
                throw Platform::InvalidOperationException(where + "a count of " + std::to_string(n) + " shapes, not 1 to " + std::to_string(kShapeCount));
            // Uses the same count, grid and excluded names as the layout load in SetupAsync, so a
            // count that has no layout is refused before anything is built.
            if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(n, grid, excludeLayoutNames), nullptr).empty())
                throw Platform::InvalidOperationException(where + "no layout of " + std::to_string(n) + " cards within " + std::to_string(grid.Column()) +
                                                          " x " + std::to_string(grid.Row()));
        }
        for (int id : task.ShapeSpriteIds())
            if (!ShapeSpriteMasterTable::FindByShapeSpriteId(id)) throw Platform::InvalidOperationException(where + "no shape picture " + std::to_string(id));
        const std::vector<const ShapeSpriteMaster*> targets = Targets(task);
        // All the shapes need a picture even when a task shows just two, because the draw may pick
        // any two of the five.
        for (ShapeType shape : AllShapes())
            if (std::none_of(targets.begin(), targets.end(), [shape](const ShapeSpriteMaster* s) { return s->GetShapeType() == shape; }))
                throw Platform::InvalidOperationException(where + "no picture of the shape " + ShapeTypeExtensionMethods::GetName(shape));
    }
}

// Joins the formatted shapes into one text with nothing added between them, so a separator has to
// come from shapeForm. The voices are split: for STAR, HEART, CIRCLE the star's voice goes into
// voice, and the heart's and circle's follow in moreVoices.
WorkTitleValue SelectOverlap2Controller::OrderValue(const std::string& shapeForm, std::span<const ShapeType> order) {
    WorkTitleValue value{"order", "", "", {}};
    for (ShapeType shape : order) {
        value.text += WorkRowTitleFormat::Format({shapeForm, {}}, {{"shape", ShapeTypeExtensionMethods::GetName(shape), ""}}).text;
        const std::string& voice = ShapeTypeExtensionMethods::GetVoiceFileName(shape);
        if (value.voice.empty())
            value.voice = voice;
        else
            value.moreVoices.push_back(voice);
    }
    return value;
}

Platform::Task<> SelectOverlap2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A copy, since the title and the tutorial still read it after the loads, when the caller's
    // record may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const auto& tasks = TaskTable::Load<WorkSelectOverlap2Master>(data, [&](const std::string& path, std::span<const WorkSelectOverlap2Master> rows) {
        Check(path, rows, m_maxColumnRowData.Data(), m_excludeLayoutNames);
    });
    const WorkSelectOverlap2Master& row = TaskTable::TaskRow(tasks.All(), data);

    m_totalCount = ElementAtRandom(row.TotalCounts());
    m_currentIndex = 0;
    const std::vector<const ShapeSpriteMaster*> targets = Targets(row);
    // The count is settled before this call, so a repeated draw changes the order and the pictures
    // but not the number of shapes.
    const Draw draw = AskedInScene::DrawNew(
        [&] {
            Draw d{RandomElements(AllShapes(), m_totalCount), {}};
            // The pictures are added in the order of the shapes, which keeps both lists in step.
            // Check has made sure that each shape has at least one picture to pick.
            for (ShapeType shape : d.order)
                d.pictures.push_back(ElementAtRandom(targets, [shape](const ShapeSpriteMaster* s) { return s->GetShapeType() == shape; }));
            return d;
        },
        Question);
    m_shapeTypes = draw.order;

    m_dropComponents = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_dropComponent.Get(), m_totalCount);
    // All places are switched off and the first is switched on again, so the child meets them one
    // by one. Check refuses counts below 1, so front() has an element.
    for (DropComponent* drop : m_dropComponents) drop->GetNode()->SetActive(false);
    m_dropComponents.front()->GetNode()->SetActive(true);

    std::vector<std::string> voices;
    for (ShapeType shape : m_shapeTypes) voices.push_back(ShapeTypeExtensionMethods::GetVoiceFileName(shape));
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<const ILoadableSprite*> loadable(draw.pictures.begin(), draw.pictures.end());
    auto pictureLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(m_totalCount, m_maxColumnRowData.Data(), m_excludeLayoutNames);
    auto voiceLoad = VoicePlayer::LoadAsync(this, voices);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(pictureLoad);
    const CommonLayoutMaster* layout = co_await std::move(layoutLoad);
    co_await std::move(voiceLoad);
    // None of the three waits is followed by use of a member until this test, as the component may
    // have been destroyed meanwhile.
    if (!alive) co_return;

    struct Pair {
        const ShapeSpriteMaster* picture;
        std::shared_ptr<Platform::Sprite> sprite;
    };
    std::vector<Pair> pairs;
    for (size_t i = 0; i < draw.pictures.size(); ++i) pairs.push_back({draw.pictures[i], sprites[i]});
    // The pictures are still in answer order here, and unshuffled cards would show the solution.
    // Pairing keeps each sprite with its master while they move.
    Shuffle(pairs);

    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteCardSource.Get(), m_totalCount, layout->GetLocalPositions(m_layoutSpacing));
    for (size_t j = 0; j < m_cards.size(); ++j) {
        DraggableSpriteCard* card = m_cards[j];
        const ShapeSpriteMaster* picture = pairs[j].picture;
        card->SetShadowSprite(pairs[j].sprite);
        card->Setup(
            pairs[j].sprite,
            [this, shape = picture->GetShapeType()](DropComponent*) {
                // Evaluated at the time of the drop, so the answer changes as cards are placed:
                // for STAR, HEART only the star fits at index 0 and only the heart at index 1. The
                // bound comes first because the index equals the count once the last card is down.
                return m_currentIndex < m_totalCount && m_shapeTypes[static_cast<size_t>(m_currentIndex)] == shape;
            },
            [this, card, picture] {
                // Placed cards are left out of the reordering, as they must keep the sorting order
                // AnswerAsync gave them; otherwise lifting a card could change which placed shape
                // covers which.
                std::vector<DraggableSpriteCard*> loose;
                for (DraggableSpriteCard* c : m_cards)
                    if (std::find(m_placedCards.begin(), m_placedCards.end(), c) == m_placedCards.end()) loose.push_back(c);
                IHasSortingOrderExtensionMethods::SetSortingOrders(loose, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                m_voicePlayer->Play(*picture->ShapeMaster());
            },
            {}, [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);
    data.SetRowTitle({OrderValue(data.Row().String("shape"), m_shapeTypes)});

    // pairs[j] describes m_cards[j], so this finds the card that has to be dragged first. The
    // drawn shapes all differ, so a single card matches.
    DraggableSpriteCard* first = nullptr;
    for (size_t j = 0; j < pairs.size() && !first; ++j)
        if (pairs[j].picture->GetShapeType() == m_shapeTypes.front()) first = m_cards[j];
    m_dragTutorial->Setup(data.TaskId() == kHintTask, first, m_dropComponents.front());
}

// Handles right drops only, so it plays the correct sound without a test and has no path that
// reports a miss.
Platform::Task<> SelectOverlap2Controller::AnswerAsync(DraggableSpriteCard* spriteCard) {
    auto block = TapBlocker::Block("SelectOverlap2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    spriteCard->SetCanDrag(false);
    // Each shape lies above the ones placed before it.
    spriteCard->SetSortingOrder(m_currentIndex);
    // From here on the card counts as placed, and lifting another card no longer touches its
    // sorting order.
    m_placedCards.push_back(spriteCard);
    m_dropComponents[static_cast<size_t>(m_currentIndex)]->GetNode()->SetActive(false);
    // The lines above still need the index of the step just finished, for the sorting order and
    // the used drop place; the lines below need the next one. With three shapes the index reaches
    // 3 after the last drop and the finish begins.
    ++m_currentIndex;
    if (m_currentIndex < m_totalCount) {
        m_dropComponents[static_cast<size_t>(m_currentIndex)]->GetNode()->SetActive(true);
        // Returning here releases the block, so the next card can be dragged.
        co_return;
    }
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The block is held until the scene has dealt with the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectOverlap2

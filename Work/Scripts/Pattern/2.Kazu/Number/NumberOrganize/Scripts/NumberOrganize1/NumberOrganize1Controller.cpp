/*
 * Runs a task in which scattered shapes are tallied by colouring cells, one column per kind.
 * SetupAsync checks the tables, draws kinds and counts, loads the pictures and builds shapes and
 * columns; OnEnter then handles each cell touched and starts AnswerAsync once IsMatch holds. The
 * kind index i ties everything together: m_counts[i], m_materials[i], m_columns[i] and
 * m_coloured[i] belong to the same kind, and m_shapes lists the shapes in runs by kind.
 * AnswerAsync relies on those runs to bring each shape to its cell. The static s_oldCounts carries
 * the last order of counts over to the next task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/NumberOrganize1Controller.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Master/Generated/Scripts/Runtime/WorkNumberOrganize1Master.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberOrganize::NumberOrganize1 {

PLATFORM_REGISTER_COMPONENT(NumberOrganize1Controller, NumberOrganize1Controller);

// Shared by all instances and kept after a controller is destroyed, which lets the next task's
// setup compare its counts with the last ones.
std::vector<int> NumberOrganize1Controller::s_oldCounts;

namespace {
// Cells and shapes use the same time and ease, so they arrive together.
constexpr float kMoveSeconds = 0.75f;
// Indexes into SHAPE_SPRITE_IDS_ARRAY; a set added there is not drawn until its index is listed
// here.
const std::vector<int> kShapeSetIndexes{0, 1, 2, 3};

std::string RowName(const std::string& table, size_t i, int taskId) {
    return table + ": row " + std::to_string(i) + " (task id " + std::to_string(taskId) + ")";
}

// Used by both CheckRows and SetupAsync, so a task that passed the check has at least one pattern
// to draw from.
bool Matches(const WorkNumberOrganize1PatternMaster& pattern, const WorkNumberOrganize1Master& task) {
    return pattern.ShapeCount() == task.ShapeCount() && pattern.MaxCount() == task.MaxCount() && pattern.TotalCount() == task.TotalCount();
}

// Returns the first row with that id, or null. The pointer leads into the caller's vector and is
// good only while that vector stays unchanged.
const WorkWiredShapeSpritePatternMaster* WiredRow(const std::vector<WorkWiredShapeSpritePatternMaster>& rows, int shapeSpriteId) {
    for (const WorkWiredShapeSpritePatternMaster& row : rows)
        if (row.ShapeSpriteId() == shapeSpriteId) return &row;
    return nullptr;
}

// Keeps the order of the items, so the caller decides in which direction a column is counted.
std::vector<CorrectNumberEffect*> Effects(const std::vector<Platform::Component*>& items) {
    std::vector<CorrectNumberEffect*> out;
    for (Platform::Component* item : items)
        for (CorrectNumberEffect* effect : item->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(true)) out.push_back(effect);
    return out;
}
}  // namespace

// Stops at the first fault it finds. Patterns come first and are checked even when no task uses
// them. A pattern with counts {3, 2, 1} passes with 3 kinds, a total of 6 and a maximum of 3 or
// more.
void NumberOrganize1Controller::CheckRows(const std::string& table, const std::vector<WorkNumberOrganize1Master>& tasks, const std::string& patternTable,
                                          const std::vector<WorkNumberOrganize1PatternMaster>& patterns, const std::string& wiredTable,
                                          const std::vector<WorkWiredShapeSpritePatternMaster>& wired) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkNumberOrganize1PatternMaster& p = patterns[i];
        const std::string row = patternTable + ": row " + std::to_string(i);
        const int sum = std::accumulate(p.Counts().begin(), p.Counts().end(), 0);
        // counts[i] is paired with kinds[i] later, so the two lists need the same length.
        if (static_cast<int>(p.Counts().size()) != p.ShapeCount()) throw MasterDataException(row + " has " + std::to_string(p.Counts().size()) + " counts for " + std::to_string(p.ShapeCount()) + " kinds");
        // SetupAsync makes TotalCount shapes but derives their kinds from the counts; with a
        // smaller sum some shapes would have no entry in kindOf.
        if (sum != p.TotalCount()) throw MasterDataException(row + ": its counts add up to " + std::to_string(sum) + ", not " + std::to_string(p.TotalCount()));
        // A column has MaxCount cells, so a larger count could never be coloured in, and a count
        // of 0 would be met before the child does anything.
        for (int count : p.Counts())
            if (count < 1 || count > p.MaxCount()) throw MasterDataException(row + " counts " + std::to_string(count) + " shapes of a kind, 1 to " + std::to_string(p.MaxCount()) + " fit a column");
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkNumberOrganize1Master& t = tasks[i];
        const std::string row = RowName(table, i, t.TaskId());
        // The ranges in this message and the next are written out as text and have to change
        // together with the constants.
        if (t.ShapeCount() < 1 || t.ShapeCount() > MAX_SHAPE_COUNT) throw MasterDataException(row + " asks " + std::to_string(t.ShapeCount()) + " kinds (1 to 5)");
        if (t.TotalCount() < 1 || t.TotalCount() > MAX_TOTAL_COUNT) throw MasterDataException(row + " scatters " + std::to_string(t.TotalCount()) + " shapes (1 to 12)");
        // A full grid is allowed: 4 x 3 just holds 12 shapes.
        if (t.MaxColumn() * t.MaxRow() < t.TotalCount()) throw MasterDataException(row + ": a " + std::to_string(t.MaxColumn()) + " x " + std::to_string(t.MaxRow()) + " grid cannot hold " + std::to_string(t.TotalCount()) + " shapes");
        if (t.Scale() <= 0.0f) throw MasterDataException(row + " has no scale");
        // Without a matching pattern the random draw in SetupAsync would pick from an empty list.
        if (std::ranges::none_of(patterns, [&t](const WorkNumberOrganize1PatternMaster& p) { return Matches(p, t); }))
            throw MasterDataException(row + ": no row of " + patternTable + " with " + std::to_string(t.ShapeCount()) + " kinds, " + std::to_string(t.MaxCount()) + " cells and " + std::to_string(t.TotalCount()) + " shapes");
    }
    // All sets are checked, whatever the tasks ask, because the set is drawn at random only during
    // setup.
    for (const auto& set : SHAPE_SPRITE_IDS_ARRAY)
        for (int id : set) {
            if (!ShapeSpriteMasterTable::FindByShapeSpriteIdCanBeNull(id)) throw MasterDataException("Master/shape_sprite has no shape " + std::to_string(id) + " of the organize sets");
            if (!WiredRow(wired, id)) throw MasterDataException(wiredTable + " has no row for the shape " + std::to_string(id));
        }
}

// Only the number of coloured cells matters, not which ones: {on, off, on} and {off, on, off}
// match counts {2, 1}. One cell too many fails just as one too few does, until it is erased.
bool NumberOrganize1Controller::IsMatch(const std::vector<std::vector<bool>>& coloured, const std::vector<int>& counts) {
    if (coloured.size() != counts.size()) return false;
    for (size_t i = 0; i < counts.size(); ++i)
        if (std::ranges::count(coloured[i], true) != counts[i]) return false;
    return true;
}

std::vector<int> NumberOrganize1Controller::OrderCounts(const std::vector<int>& counts, const std::vector<int>& previous) {
    std::vector<int> out = counts;
    // Finds the first two neighbours that differ. If there are none, as in {2, 2, 2}, each shuffle
    // gives the same list, and the loop below might never end.
    if (std::ranges::adjacent_find(out, std::not_equal_to<>()) == out.end()) return out;
    // Two different counts give at least two orders, so one that differs from previous can always
    // turn up: after {1, 3} the counts {1, 3} can only come out as {3, 1}.
    do Sorvel::EnumerableExtensionMethods::Shuffle(out);
    while (out == previous);
    return out;
}

void NumberOrganize1Controller::OnDestroy() {
    // Drops the controller's hold on the material copies made in SetupAsync.
    m_materials.clear();
    Sorvel::CacheableBehaviour::OnDestroy();
}

// Builds the board in an order that matters: tables are checked before a row is drawn, kinds and
// counts are fixed before the pictures load, and the cell states exist before a cell gets its
// callback.
Platform::Task<> NumberOrganize1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // The copy lives in the coroutine, since data is used again after the wait for the sprites,
    // when the caller's object may be gone.
    const WorkMixPatternSetupData data = setupData;
    WorkRowTables& tables = data.Tables();
    const auto& tasks = tables.Get<WorkNumberOrganize1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkNumberOrganize1PatternMaster>("patterns").All();
    const auto& wired = tables.Get<WorkWiredShapeSpritePatternMaster>("wired").All();
    const std::string& path = data.Row().TablePath("tasks");
    tables.CheckOnce([&] { CheckRows(path, tasks, data.Row().TablePath("patterns"), patterns, data.Row().TablePath("wired"), wired); });
    const WorkNumberOrganize1Master* task = &TaskTable::TaskRow(tasks, data);
    const WorkNumberOrganize1Master& t = *task;
    std::vector<const WorkNumberOrganize1PatternMaster*> matching;
    for (const auto& p : patterns)
        if (Matches(p, t)) matching.push_back(&p);
    // The same kinds with the same counts ask the same, wherever the shapes lie: four shape sets come
    // round again within five tasks, so the mission asks each kinds-and-counts once while it has another.
    struct Drawn {
        std::vector<int> kinds;
        std::vector<int> counts;
    };
    // The first lambda draws a candidate and the second turns it into a key. Kinds {4, 2} with
    // counts {3, 1} give the parts "4x3" and "2x1"; kinds {2, 4} with counts {1, 3} give the same
    // parts in the other order and so count as the same question.
    const auto [kinds, counts] = AskedInScene::DrawNew(
        [&] {
            const WorkNumberOrganize1PatternMaster& pattern = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(matching);
            const auto& set = SHAPE_SPRITE_IDS_ARRAY[static_cast<size_t>(UsedValuesStatic::Get(kShapeSetIndexes))];
            std::vector<int> drawnKinds = Sorvel::EnumerableExtensionMethods::RandomElements(std::vector<int>(set.begin(), set.end()), t.ShapeCount());
            return Drawn{std::move(drawnKinds), OrderCounts(pattern.Counts(), s_oldCounts)};
        },
        [](const Drawn& drawn) {
            std::vector<std::string> columns;
            for (size_t i = 0; i < drawn.kinds.size() && i < drawn.counts.size(); ++i)
                columns.push_back(std::to_string(drawn.kinds[i]) + "x" + std::to_string(drawn.counts[i]));
            return "organize:" + AskedInScene::Unordered(std::move(columns));
        });
    std::vector<const ShapeSpriteMaster*> shapes;
    // Walks the kinds in drawn order, so that shapes and m_materials line up with counts.
    for (int id : kinds) {
        const ShapeSpriteMaster* shape = ShapeSpriteMasterTable::FindByShapeSpriteId(id);
        if (!shape) throw MasterDataException("Master/shape_sprite: no shape " + std::to_string(id));
        shapes.push_back(shape);
        const WorkWiredShapeSpritePatternMaster* row = WiredRow(wired, id);
        if (!row) throw MasterDataException(data.Row().TablePath("wired") + ": no row for the shape " + std::to_string(id));
        // Each kind gets its own copy because Apply writes that kind's values into it; written
        // into the source, they would be shared by all columns.
        std::shared_ptr<Platform::Material> material = Platform::Material::Copy(*m_materialSource.Get());
        IHasWiredMaterialParameterExtensionMethods::Apply(*row, material.get());
        m_materials.push_back(std::move(material));
    }
    const int total = t.TotalCount();
    const int cells = t.MaxCount();
    const ColumnRowData grid(t.MaxColumn(), t.MaxRow());
    const float scale = t.Scale();
    const std::vector<const ILoadableSprite*> loadable(shapes.begin(), shapes.end());

    // The sprites are used by kind index below, sprites[i] for kind i. If the load throws,
    // m_counts and s_oldCounts keep their former values.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);

    m_counts = counts;
    s_oldCounts = m_counts;

    std::vector<size_t> kindOf;
    // Writes index i as many times as its count: counts {2, 1, 3} give {0, 0, 1, 2, 2, 2}.
    for (size_t i = 0; i < m_counts.size(); ++i) kindOf.insert(kindOf.end(), static_cast<size_t>(m_counts[i]), i);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(total, grid, MyProjectConst::ExcludeNames());
    if (!layout) throw Platform::InvalidOperationException("no layout of " + std::to_string(total) + " in a " + std::to_string(t.MaxColumn()) + " x " + std::to_string(t.MaxRow()) + " grid");
    std::vector<glm::vec2> positions = layout->GetLocalPositions(m_shapeSpriteLayoutSpacing);
    // The positions are shuffled and not the shapes, so the shapes look scattered while m_shapes
    // stays in runs by kind, as AnswerAsync needs.
    Sorvel::EnumerableExtensionMethods::Shuffle(positions);
    m_shapes = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeSpriteRendererSource.Get(), total, positions);
    // The shapes get an empty callback; they are there to be counted, and input goes through the
    // cells.
    for (size_t k = 0; k < m_shapes.size(); ++k) m_shapes[k]->Setup(sprites[kindOf[k]], [] {});

    const std::vector<glm::vec2> columnX = LayoutPositionCalculator::GetPositions(t.ShapeCount(), m_tableLayoutSpacing);
    m_columns.assign(m_counts.size(), {});
    // OnEnter indexes this without a check, so it must have the same size as the columns before
    // the callbacks can run.
    m_coloured.assign(m_counts.size(), std::vector<bool>(static_cast<size_t>(cells), false));
    for (size_t i = 0; i < m_counts.size(); ++i) {
        m_columns[i] = CloneExtensionMethods::Clone(m_wiredSpriteRendererSource.Get(), cells, 1, glm::vec2(0.0f, m_wiredSpriteLayoutSpacing));
        for (size_t j = 0; j < m_columns[i].size(); ++j) {
            Platform::Node* node = m_columns[i][j]->GetNode();
            glm::vec3 at = node->LocalPosition();
            // The clones of a column are spaced in y only; the x of their column is set here.
            node->SetLocalPosition({columnX[i].x, at.y, at.z});
            // i and j are captured by value, so each cell reports its own column and place.
            m_columns[i][j]->Setup(sprites[i], m_materials[i], [this, i, j] { OnEnter(i, j); });
        }
    }
    // Empty references in the list are skipped, and z keeps a scale of 1.
    for (const Platform::Ref<Platform::Node>& node : m_scaleTransforms)
        if (node) node->SetLocalScale({scale, scale, 1.0f});
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(m_shapes));
    data.SetRowTitle({});
}

// Handles one cell reached by a touch or drag: updates its state and look, speaks the column's new
// count and tests the whole board.
void NumberOrganize1Controller::OnEnter(size_t column, size_t cell) {
    // AnswerAsync relies on the coloured cells matching the counts, so nothing may change after
    // the match.
    if (m_isAnswered) return;
    DrawSquareStateComponent* state = m_drawSquareStateComponent.Get();
    // Draw is offered the opposite of the cell's state, but IsDraw has the last word. That way a
    // stroke keeps the mode it began with: one that is colouring leaves an already coloured cell
    // coloured instead of flipping it.
    state->Draw(!m_coloured[column][cell]);
    const bool isOn = state->IsDraw();
    m_coloured[column][cell] = isOn;
    m_columns[column][cell]->SetIsOn(isOn);
    // Counted after the change, so erasing one of three coloured cells speaks 2. The number is
    // spoken whether or not it is the right one.
    const int count = static_cast<int>(std::ranges::count(m_coloured[column], true));
    if (m_workVoicePlayer) m_workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(count), true).Forget();
    if (!IsMatch(m_coloured, m_counts)) return;
    // Set before the answer starts, so a further cell of the same drag cannot start a second one.
    m_isAnswered = true;
    AnswerAsync().Forget();
}

// Plays the ending: unused cells shrink away, coloured cells and shapes move together into
// columns, then the columns are counted one after another and the scene is told. It starts only
// after IsMatch, so coloured[i], groups[i] and m_counts[i] have the same size, and the shared
// index k below stays in range.
Platform::Task<> NumberOrganize1Controller::AnswerAsync() {
    auto block = TapBlocker::Block();
    IWorkMixScene* scene = m_scene;
    // Cuts off the count that OnEnter has just started, so it does not run into the correct sound.
    if (m_workVoicePlayer) m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shapes);
    if (m_tweenCheckmark) m_tweenCheckmark->Play();

    // Kind i is the count-i shapes after those of the kinds before it, in reading order.
    std::vector<std::vector<SpriteButtonWithNumberSimple*>> groups;
    size_t next = 0;
    for (int count : m_counts) {
        // With counts {2, 1, 3} next is 0, 2 and 3, and the groups are shapes 0 to 1, shape 2 and
        // shapes 3 to 5.
        std::vector<SpriteButtonWithNumberSimple*> group(m_shapes.begin() + static_cast<long>(next), m_shapes.begin() + static_cast<long>(next + count));
        groups.push_back(MyProjectUtils::OrderByTopLeftToBottomRight(group));
        next += static_cast<size_t>(count);
    }
    // CheckRows asks for at least one kind, so there is a largest element to point to.
    const int highest = *std::ranges::max_element(m_counts);
    std::vector<std::vector<WiredSpriteRenderer*>> coloured(m_columns.size()), uncoloured(m_columns.size());
    // Splits each column but keeps the cell order, so the coloured cells do not cross each other
    // when they close up.
    for (size_t i = 0; i < m_columns.size(); ++i)
        for (size_t j = 0; j < m_columns[i].size(); ++j) (m_coloured[i][j] ? coloured[i] : uncoloured[i]).push_back(m_columns[i][j]);
    // One set of rows, as long as the longest column, serves all columns.
    const std::vector<glm::vec2> rows = LayoutPositionCalculator::GetPositions(highest, 1, m_correctLayoutSpacing);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(uncoloured);

    // The moves are added with Join, so all columns settle at the same time.
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const size_t n = coloured[i].size();
        // Shorter columns take the last rows, so all columns share the same end. With 3 rows and 2
        // coloured cells first is 1, and the cells go to rows 1 and 2.
        const size_t first = rows.size() - n;
        for (size_t k = 0; k < n; ++k) {
            Platform::Node* cell = coloured[i][k]->GetNode();
            sequence.Join(Platform::DOLocalMoveY(cell, rows[first + k].y, kMoveSeconds).SetEase(Platform::Ease::OutCubic));
            // The shape lands where the cell's row lies in the column, in its own parent's units.
            Platform::Node* shape = groups[i][k]->GetNode();
            // Aims at the cell's final row and not at its present y, because the cell is moving
            // during the same tween. The way through world space is needed as cell and shape may
            // have different parents.
            const glm::vec3 world = cell->Parent()->TransformPoint({cell->LocalPosition().x, rows[first + k].y, 0.0f});
            glm::vec3 local = shape->Parent()->InverseTransformPoint(world);
            // The change of parents can bring in a depth; the shape is to end at z 0 under its own
            // parent.
            local.z = 0.0f;
            sequence.Join(Platform::DOLocalMove(shape, local, kMoveSeconds).SetEase(Platform::Ease::OutCubic));
        }
    }
    // The count must not start before the cells and shapes have reached their rows.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    for (size_t i = 0; i < m_columns.size(); ++i) {
        // Both lists are reversed, so counting begins at the row all columns share, and each cell
        // keeps its shape as partner.
        std::vector<Platform::Component*> cellItems(coloured[i].rbegin(), coloured[i].rend());
        std::vector<Platform::Component*> shapeItems(groups[i].rbegin(), groups[i].rend());
        std::vector<CorrectNumberEffect*> cellEffects = Effects(cellItems);
        std::vector<CorrectNumberEffect*> shapeEffects = Effects(shapeItems);
        // Cells and shapes are both made ready before either sequence starts.
        CorrectNumberEffectExtensionMethods::Ready(cellEffects);
        CorrectNumberEffectExtensionMethods::Ready(shapeEffects);
        CorrectNumberEffectExtensionMethods::SequenceOptions cellOptions;
        cellOptions.isForce = true;
        CorrectNumberEffectExtensionMethods::SequenceOptions shapeOptions;
        shapeOptions.isForce = true;
        // Both count with their step sound; only the cells read the column's number.
        shapeOptions.isSkipVoice = true;
        // Both calls are made before the first await, so the cells and shapes of a column can
        // count side by side.
        auto cellCount = CorrectNumberEffectExtensionMethods::PlaySequenceAsync(cellEffects, this, m_tweenJumpSetting, cellOptions);
        auto shapeCount = CorrectNumberEffectExtensionMethods::PlaySequenceAsync(shapeEffects, this, m_tweenJumpSetting, shapeOptions);
        co_await std::move(cellCount);
        // Waiting for both keeps the next column from starting while this one is still being
        // counted.
        co_await std::move(shapeCount);
        // The pause follows the last column too, which leaves a moment before the scene gets the
        // answer.
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await scene->Answer();
}

}  // namespace MyProject::NumberOrganize::NumberOrganize1

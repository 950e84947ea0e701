/*
 * Draws a task's count pattern, colours and shapes, then builds the 2 x 2 table and the field of
 * shapes from them. Open must come first, since it fills the members the other steps read;
 * BuildTable, BuildShapeList and BuildField then create the objects, LoadAsync fetches their
 * pictures, and ShowTable and ShowField put those on. Cells are numbered row by row, 0 1 over 2 3:
 * cell % 2 gives the column and its colour, cell / 2 the row and its shape. The reading, counting
 * and feedback methods work on the finished objects by these cell numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable1Master.h"

namespace MyProject::NumberTable {

namespace {
namespace Colors = CommonSpriteColorTypeExtensionMethods;
namespace Utils1 = NumberTableUtils1;

// Three different choices around a count need it within 1 to 9.
constexpr int kMinCount = 1;
constexpr int kMaxCount = 9;

// The first row for the picture, or nullptr when there is none. The pointer leads into rows, so it
// holds only as long as that vector stays unchanged.
const WorkWiredShapeSpritePatternMaster* WiredRow(const std::vector<WorkWiredShapeSpritePatternMaster>& rows, int shapeSpriteId) {
    for (const WorkWiredShapeSpritePatternMaster& row : rows)
        if (row.ShapeSpriteId() == shapeSpriteId) return &row;
    return nullptr;
}

std::string Counts(const WorkNumberTable1PatternMaster& p) {
    return std::to_string(p.Count1()) + ", " + std::to_string(p.Count2()) + ", " + std::to_string(p.Count3()) + ", " + std::to_string(p.Count4());
}
}  // namespace

// Compares the columns as ordered pairs, cells 0 and 2 against cells 1 and 3. 3, 5, 3, 5 gives 3
// over 3 beside 5 over 5 and passes; 3, 3, 5, 5 gives 3 over 5 twice and fails. A list that does
// not hold four counts fails too.
bool NumberTable1Base::HasDistinctColumns(const std::vector<int>& counts) {
    return counts.size() == 4 && (counts[0] != counts[1] || counts[2] != counts[3]);
}

bool NumberTable1Base::Fits(const WorkNumberTable1PatternMaster& pattern, Needs needs) {
    if (needs.distinctCount && !pattern.HasDistinctCounts()) return false;
    // Finding no unequal neighbours means that all the counts are equal, and then no order can
    // tell the columns apart. With a single differing count some order can, so the stored order is
    // not judged here; ShuffleDistinctColumns picks a suitable one.
    if (needs.distinctColumns && std::ranges::adjacent_find(pattern.Counts(), std::not_equal_to<>()) == pattern.Counts().end()) return false;
    return true;
}

// Tries every order of the positions rather than of the values, so equal counts yield the same
// arrangement several times. For 2, 2, 3, 3 there are 24 orders; 8 put equal counts side by side
// in both rows and drop out, leaving 16 to draw from.
std::vector<int> NumberTable1Base::ShuffleDistinctColumns(const std::vector<int>& counts) {
    std::vector<int> order(counts.size());
    // next_permutation reaches every order only from the ascending one; it reports found as false
    // once it wraps round, which ends the loop.
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::vector<int>> admissible;
    do {
        std::vector<int> arranged;
        for (int i : order) arranged.push_back(counts[static_cast<size_t>(i)]);
        if (HasDistinctColumns(arranged)) admissible.push_back(std::move(arranged));
    } while (std::ranges::next_permutation(order).found);
    if (admissible.empty()) throw Platform::InvalidOperationException("no order of the counts tells the two columns apart");
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(admissible);
}

// The address of the returned row is kept in m_headingRows and m_shapeRows until the pictures are
// loaded, so it has to refer to the table's own row and not to a copy.
const ShapeSpriteMaster& NumberTable1Base::ShapeRow(ShapeType shapeType) {
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.IsPlainShape(shapeType)) return row;
    throw MasterDataException("Master/shape_sprite has no picture of the shape type " + std::to_string(static_cast<int>(shapeType)));
}

void NumberTable1Base::CheckRows(const std::string& taskTable, const std::vector<WorkNumberTable1Master>& tasks, const std::string& patternTable,
                                 const std::vector<WorkNumberTable1PatternMaster>& patterns, const std::string& wiredTable,
                                 const std::vector<WorkWiredShapeSpritePatternMaster>* wired, Needs needs) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkNumberTable1PatternMaster& p = patterns[i];
        const std::string row = patternTable + ": row " + std::to_string(i) + " (" + Counts(p) + ")";
        // The stated total is what tasks are matched by, so it has to agree with the cells: 1, 2,
        // 3, 3 under a total of 10 adds up to 9 and is refused.
        const int sum = std::accumulate(p.Counts().begin(), p.Counts().end(), 0);
        if (sum != p.TotalCount()) throw MasterDataException(row + ": its counts add up to " + std::to_string(sum) + ", not " + std::to_string(p.TotalCount()));
        for (int count : p.Counts())
            if (count < kMinCount || count > kMaxCount) throw MasterDataException(row + " counts " + std::to_string(count) + " in a cell (1 to 9)");
        if (needs.distinctColumns && !Fits(p, needs)) throw MasterDataException(row + ": four equal counts leave the two columns alike");
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkNumberTable1Master& t = tasks[i];
        const std::string row = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(t.TaskId()) + ")";
        // The same two conditions as the selection in Open, so a task that passes here finds at
        // least one pattern there. With distinctCount alone, a pattern without a unique count is
        // no error in itself; the task is refused only if no pattern of its total fits.
        const bool found = std::ranges::any_of(patterns, [&](const WorkNumberTable1PatternMaster& p) { return p.TotalCount() == t.TotalCount() && Fits(p, needs); });
        if (!found)
            throw MasterDataException(row + ": no row of " + patternTable + " with the total " + std::to_string(t.TotalCount()) +
                                      (needs.distinctCount ? " and a count found once" : ""));
    }
    // The headings are drawn through the wire material too, so every table needs the rows.
    if (!wired) throw MasterDataException(wiredTable + ": no wired-shape rows");
    // Goes through all the shape types and not just those of one task, because the shapes are
    // drawn later and a gap in the tables would otherwise show up only when that shape is drawn.
    for (ShapeType shape : Utils1::ALL_SHAPE_TYPES()) {
        const ShapeSpriteMaster& picture = ShapeRow(shape);
        if (!WiredRow(*wired, picture.ShapeSpriteId())) throw MasterDataException(wiredTable + " has no row for the shape picture " + std::to_string(picture.ShapeSpriteId()));
    }
}

// Lets go of this object's hold on the copied materials before the base class does its own
// teardown.
void NumberTable1Base::OnDestroy() {
    m_materials.clear();
    Sorvel::CacheableBehaviour::OnDestroy();
}

// Everything random about the task except the places and the order of the field's shapes is
// settled here. m_wired points into the scene's tables, so those must outlive the calls to
// KeyedMaterial.
void NumberTable1Base::Open(const WorkMixPatternSetupData& setupData, Needs needs) {
    m_scene = setupData.WorkMixScene();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkNumberTable1Master>("tasks").All();
    const auto& patterns = tables.Get<WorkNumberTable1PatternMaster>("patterns").All();
    m_wired = &tables.Get<WorkWiredShapeSpritePatternMaster>("wired").All();
    m_wiredPath = setupData.Row().TablePath("wired");
    const std::string& patternPath = setupData.Row().TablePath("patterns");
    tables.CheckOnce([&] { CheckRows(TaskTable::Path(setupData), tasks, patternPath, patterns, m_wiredPath, m_wired, needs); });
    m_total = TaskTable::TaskRow(tasks, setupData).TotalCount();
    // Without a field the grid keeps its initial 2 by 1.
    if (needs.hasField) m_grid = Utils1::GetShapeLayoutSize(m_total);
    std::vector<const WorkNumberTable1PatternMaster*> matching;
    for (const WorkNumberTable1PatternMaster& p : patterns)
        if (p.TotalCount() == m_total && Fits(p, needs)) matching.push_back(&p);
    if (matching.empty()) throw Platform::InvalidOperationException(patternPath + ": no pattern with the total " + std::to_string(m_total));
    const WorkNumberTable1PatternMaster& pattern = *UsedPatternMasters::Get(matching);
    m_colors = Utils1::GetColorTypes();
    m_shapes = Utils1::GetShapeTypes();
    m_columnKeys = Colors::GetShortNames(m_colors);
    // From here on m_counts[i] is the count of cell i. A plain shuffle could put equal counts side
    // by side in both rows, so variants that ask about the colours draw from the admissible orders
    // only.
    m_counts = needs.distinctColumns ? ShuffleDistinctColumns(pattern.Counts()) : Sorvel::EnumerableExtensionMethods::ShuffleSafe(pattern.Counts());
}

// Needs the shapes from Open for the row headings. The headings are placed from the cells' own
// positions, so they follow a change of m_layoutSpacing.
void NumberTable1Base::BuildTable() {
    m_cellPositions = LayoutPositionCalculator::GetPositions(4, 2, m_layoutSpacing);
    m_countCells = CloneExtensionMethods::Clone(m_countTextSource.Get(), 4, 2, m_layoutSpacing);
    float top = m_cellPositions[0].y;
    float left = m_cellPositions[0].x;
    // Finds the highest and the leftmost cell without relying on the order in which the positions
    // are returned.
    for (const glm::vec2& p : m_cellPositions) {
        top = std::max(top, p.y);
        left = std::min(left, p.x);
    }
    // A column heading takes the x of cell 0 or 1 and stands above the top row, by 1.1875 with the
    // default offset. A row heading takes the y of cell 0 or 2 and stands 1.5625 to the left of
    // the leftmost cell.
    m_columnHeadingPositions = {{m_cellPositions[0].x, top + m_tableHeaderOffset.y}, {m_cellPositions[1].x, top + m_tableHeaderOffset.y}};
    const std::vector<glm::vec2> rowHeadingPositions{{left - m_tableHeaderOffset.x, m_cellPositions[0].y}, {left - m_tableHeaderOffset.x, m_cellPositions[2].y}};
    m_rowHeadings = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_headerSpriteRendererSource.Get(), rowHeadingPositions);
    m_columnHeadings = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_nameTextSource.Get(), m_columnHeadingPositions);
    m_headingRows = {&ShapeRow(m_shapes[0]), &ShapeRow(m_shapes[1])};
    // A shape's first picture is red: keyed whole, a heading takes its renderer's neutral colour instead,
    // so it names no colour of its own beside the columns that do.
    for (size_t i = 0; i < m_rowHeadings.size(); ++i) {
        std::shared_ptr<Platform::Material> material = KeyedMaterial(*m_headingRows[i]);
        m_rowHeadings[i]->SetMaterial(material);
        m_materials.push_back(std::move(material));
    }
}

// Counts 3, 1, 2, 4 give a list of ten entries: three of the first cell's kind, one of the
// second's, and so on. cells and m_counts are paired by index, so both must follow the same cell
// order.
void NumberTable1Base::BuildShapeList() {
    const std::array<Utils1::CellData, 4> cells = Utils1::GetAllDatas(m_colors, m_shapes);
    m_shapeList.clear();
    for (size_t i = 0; i < cells.size(); ++i) m_shapeList.insert(m_shapeList.end(), static_cast<size_t>(m_counts[i]), cells[i]);
    // Must come before BuildField, which makes node k, its colour and its picture row from entry
    // k; shuffling afterwards would break that link.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_shapeList);
}

// Needs the grid from Open, so the variant must have asked for a field, and the list from
// BuildShapeList.
void NumberTable1Base::BuildField() {
    const auto [columns, rows] = m_grid;
    std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(columns * rows, columns, m_commonSpriteLayoutSpacing);
    // Shuffling before the cut leaves the unused places scattered over the grid. Ten shapes on a 4
    // by 3 grid, for instance, leave two random gaps instead of two at the end.
    Sorvel::EnumerableExtensionMethods::Shuffle(places);
    places.resize(m_shapeList.size());
    m_shapeNodes = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_commonSpriteRendererSource.Get(), places);
    const std::vector<CommonSpriteColorType> colorTypes = [this] {
        std::vector<CommonSpriteColorType> out;
        for (const Utils1::CellData& entry : m_shapeList) out.push_back(entry.second);
        return out;
    }();
    m_shapeColors = Colors::GetColors(colorTypes);
    m_shapeRows.clear();
    for (const Utils1::CellData& entry : m_shapeList) {
        const ShapeSpriteMaster& picture = ShapeRow(entry.first);
        m_shapeRows.push_back(&picture);
        m_materials.push_back(KeyedMaterial(picture));
    }
}

std::shared_ptr<Platform::Material> NumberTable1Base::KeyedMaterial(const ShapeSpriteMaster& picture) const {
    const WorkWiredShapeSpritePatternMaster* wired = WiredRow(*m_wired, picture.ShapeSpriteId());
    if (!wired) throw MasterDataException(m_wiredPath + " has no row for the shape picture " + std::to_string(picture.ShapeSpriteId()));
    // The row's parameters are written into a copy, so the source material, from which every other
    // copy is made, stays as it is.
    std::shared_ptr<Platform::Material> material = Platform::Material::Copy(*m_materialSource.Get());
    IHasWiredMaterialParameterExtensionMethods::Apply(*wired, material.get());
    return material;
}

// Call it after BuildTable and, in a variant with a field, after BuildField, because it loads the
// pictures of the rows those two have gathered.
Platform::Task<> NumberTable1Base::LoadAsync() {
    // Each load is named before it is awaited (no temporaries in the await).
    auto headings = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_headingRows.begin(), m_headingRows.end()), this);
    m_headingSprites = co_await std::move(headings);
    // No field was built, so the heading pictures are all there is to load.
    if (m_shapeRows.empty()) co_return;
    auto shapes = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_shapeRows.begin(), m_shapeRows.end()), this);
    m_shapeSprites = co_await std::move(shapes);
}

// Needs LoadAsync to have finished, since each row heading takes the loaded picture of the same
// index.
void NumberTable1Base::ShowTable() {
    CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_borderSpriteRendererSource.Get(), m_cellPositions);
    for (size_t i = 0; i < m_rowHeadings.size(); ++i) m_rowHeadings[i]->SetSprite(m_headingSprites[i]);
    const std::vector<Platform::Color> strong = Colors::GetStrongColors(m_colors);
    for (size_t j = 0; j < m_columnHeadings.size(); ++j) {
        m_columnHeadings[j]->SetText(m_columnKeys[j]);
        m_columnHeadings[j]->SetColor(strong[j]);
    }
    for (size_t i = 0; i < m_countCells.size(); ++i) SetTextComponentExtensionMethods::SetText2(m_countCells[i], m_counts[i]);
}

void NumberTable1Base::ShowField() {
    for (size_t k = 0; k < m_shapeNodes.size(); ++k) {
        SetSpriteComponentExtensionMethods::SetSprite2All(m_shapeNodes[k], m_shapeSprites[k]);
        SetMaterialComponentExtensionMethods::SetMaterial2(m_shapeNodes[k], m_materials[k]);
        SetColorComponentExtensionMethods::SetColor2(m_shapeNodes[k], m_shapeColors[k]);
    }
    // The nodes stand in shuffled order, so they are sorted by position for the entrance to run
    // across the field rather than jump about.
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(m_shapeNodes));
}

// m_scales holds one entry per column count, starting at one column: a grid of 4 columns reads
// m_scales[3]. A column count of 0 would wrap to a huge index and is caught by the same bounds
// check. The z scale is left alone.
void NumberTable1Base::ScaleField() {
    const size_t index = static_cast<size_t>(m_grid.first - 1);
    if (index >= m_scales.size()) throw Platform::InvalidOperationException("the template has no field scale for " + std::to_string(m_grid.first) + " columns");
    const glm::vec3 scale = m_scaleTransform->LocalScale();
    m_scaleTransform->SetLocalScale({m_scales[index], m_scales[index], scale.z});
}

void NumberTable1Base::MoveScaleParentChildren() { Sorvel::NodeExtensionMethods::MoveChildrenToGrandparent(m_scaleParent.Get()); }

// Cell 3, for example, names the second column's colour and the second row's shape. The two
// particles have no heading of their own, so the dummy component hops for them.
Platform::Task<> NumberTable1Base::ReadCellAsync(int cell) {
    WorkVoicePlayerComponent* voice = m_workVoicePlayer.Get();
    const std::vector<std::pair<const Platform::Component*, std::string>> parts{
        {m_columnHeadings[static_cast<size_t>(cell % 2)], Colors::GetVoiceFileName(ColorOf(cell))},
        {m_dummyTransform.Get(), std::string(NumberVoiceConst::NO)},
        {m_rowHeadings[static_cast<size_t>(cell / 2)], ShapeTypeExtensionMethods::GetVoiceFileName(ShapeOf(cell))},
        {m_dummyTransform.Get(), std::string(NumberVoiceConst::HA)}};
    // Each part is awaited before the next starts, which keeps the words in order. The list is a
    // local of the coroutine and so lives across the waits.
    for (const auto& [part, file] : parts) {
        auto jump = TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(part, voice, file);
        co_await std::move(jump);
    }
}

// Scans the whole list, because the shuffle has scattered the cell's entries. The indexes come out
// ascending and also select the matching nodes in m_shapeNodes.
std::vector<int> NumberTable1Base::TargetIndexes(int cell) const {
    const Utils1::CellData data{ShapeOf(cell), ColorOf(cell)};
    std::vector<int> out;
    for (size_t k = 0; k < m_shapeList.size(); ++k)
        if (m_shapeList[k] == data) out.push_back(static_cast<int>(k));
    return out;
}

void NumberTable1Base::PlayFeedback(bool isCorrect, const std::vector<const Platform::Component*>& pieces) {
    SeTypeExtensionMethods::Play(isCorrect);
    for (const Platform::Component* piece : pieces) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(piece, isCorrect);
    if (!isCorrect) m_scene->Miss();
}

Platform::Task<> NumberTable1Base::AnswerAfterDelayAsync() {
    // Taken before the wait, so the code that runs afterwards uses the local pointer and does not
    // read the member again.
    IWorkMixScene* scene = m_scene;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene->Answer();
}

Platform::Task<> NumberTable1Base::CountShapesAsync(int cell) {
    std::vector<SetSpriteComponent*> targets;
    for (int k : TargetIndexes(cell)) targets.push_back(m_shapeNodes[static_cast<size_t>(k)]);
    CorrectNumberEffectExtensionMethods::Effects effects;
    // The effects are collected in reading order, as TargetIndexes returns list positions that say
    // nothing about where a shape stands on the screen.
    for (SetSpriteComponent* shape : MyProjectUtils::OrderByTopLeftToBottomRight(targets))
        for (CorrectNumberEffect* effect : shape->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(true)) effects.push_back(effect);
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    auto count = CorrectNumberEffectExtensionMethods::PlaySequenceAsync(std::move(effects), this, m_tweenJumpSetting, std::move(options));
    co_await std::move(count);
}

}  // namespace MyProject::NumberTable

/*
 * Runs a grid-painting task in one of three modes: copy, mirror or palette. SetupAsync reads the
 * mode, has CheckRows refuse tables the screen cannot show, picks a pattern and builds the sample
 * and the squares to paint. Copy and mirror hand their squares to ColorSquareExtensionMethods with
 * the answer, the selected list and a finish callback. The palette keeps its own lists of colour
 * indexes and compares them in PaintPaletteSquare. Copy and palette end in FinishCopyAsync, the
 * mirror in FinishMirrorAsync; both pass the answer to the scene after a delay.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomDrawSquare/Scripts/WisdomDrawSquare/WisdomDrawSquareController.h"
#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/Stage.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::WisdomDrawSquare {

PLATFORM_REGISTER_COMPONENT(WisdomDrawSquareController, WisdomDrawSquareController);

namespace {

// The copy's drag hint runs from the first square to the seventh.
constexpr int kDragHintEnd = 6;

// For copy and mirror a square is to be painted only where the cell is exactly 1: cells 1 0 2 1
// give true, false, false, true.
std::vector<bool> Answer(const WisdomFallShape1::ShapeData& grid) {
    std::vector<bool> out;
    for (int value : grid.List()) out.push_back(value == 1);
    return out;
}

}  // namespace

// The mirror mode's layout of the squares to paint. SetupAsync derives the sample's places from
// it, so both sides follow when it changes.
std::vector<glm::vec2> WisdomDrawSquareController::GetPositions(int count, int maxColumn, glm::vec2 layoutSpacing) {
    return DrawSquareUtils::MirrorPositions(count, maxColumn, layoutSpacing);
}

namespace {

// The check and the setup both choose rows through here, so a grid that passed CheckRows finds a
// colour row when it is played. colorCount includes index 0, white, even if the grid has no white
// cell.
std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> ColorRowsFor(const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colors,
                                                                         int colorCount, bool hasWhite) {
    return DrawSquareColorManager::PaletteColorRows(std::span<const WorkWisdomDrawSquare2ColorPatternMaster>(colors.All()), colorCount, hasWhite);
}

}  // namespace

// Throws at the first pattern that the given mode could not show, naming the task and the pattern.
// The limits tested here are the index ranges SetupAsync and SetupPalette use without testing
// again, so a change to an index there needs the same change here.
void WisdomDrawSquareController::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                           const MasterTableObject<WorkDrawSquare2PatternMaster>& patterns, const std::string& patternsName,
                                           Mode mode, int scaleCount, int offsetCount,
                                           const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>* colors) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const WorkDrawSquare2PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            // Built before the lookup is tested, because the message for a missing row uses it
            // too.
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            const WisdomDrawSquare2::Stage grid(pattern->Stage(), pattern->IsRotate());
            const auto& cells = grid.List();
            // An empty grid has no largest element to read; it counts as 0 and is refused below
            // like a grid with nothing to paint.
            const int largest = cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end());
            if (largest == 0) throw MasterDataException(named + "no square to paint");
            // SetupAsync reads copy and mirror grids without the rotate flag, so a row that asks
            // for turning would not get it there.
            if (mode != Mode::Palette && pattern->IsRotate()) throw MasterDataException(named + "only a palette grid turns");
            // The mirror takes no scale, offset or colour row and has no drag hint, so the
            // remaining limits do not concern it.
            if (mode == Mode::Mirror) continue;
            if (mode == Mode::Copy) {
                // Copy takes scale number height - 3: with three scales, heights 3 to 5 pass.
                if (grid.Height() < 3 || grid.Height() - 3 >= scaleCount)
                    throw MasterDataException(named + "no grid scale for " + std::to_string(grid.Height()) + " rows");
                // The hint ends on index 6, so at least seven squares are needed: 3 rows of 2 are
                // refused, 3 rows of 3 pass.
                if (grid.Count() <= kDragHintEnd) throw MasterDataException(named + "fewer squares than the drag hint crosses");
                continue;
            }
            // The palette's scale goes by the longer side, starting at 2, and its offset by the
            // height, starting at 1. A grid 2 wide and 3 high takes scale 1 and offset 2, counted
            // from 0.
            const int longer = std::max(grid.Width(), grid.Height());
            if (longer < 2 || longer - 2 >= scaleCount || grid.Height() - 1 >= offsetCount)
                throw MasterDataException(named + "no grid scale for " + std::to_string(grid.Width()) + "x" + std::to_string(grid.Height()));
            // A grid without a 0 cell needs a colour row that fits it, so this goes into the
            // choice. Cells 1 2 2 1 ask for three colours, counting index 0, with hasWhite false.
            const bool hasWhite = std::find(cells.begin(), cells.end(), 0) != cells.end();
            if (!colors || ColorRowsFor(*colors, largest + 1, hasWhite).empty())
                throw MasterDataException(named + "no colour row of " + std::to_string(largest) + " colours" + (hasWhite ? "" : " without white"));
        }
    }
}

// Sets up copy and mirror itself and leaves the palette to SetupPalette. The checks run with the
// task lookup, before this method places anything.
Platform::Task<> WisdomDrawSquareController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    // Any mode other than mirror or palette is played as copy.
    const Mode mode = row.Is("mode", "mirror") ? Mode::Mirror : row.Is("mode", "palette") ? Mode::Palette : Mode::Copy;
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkDrawSquare2PatternMaster>("patterns");
    const auto& colors = tables.Get<WorkWisdomDrawSquare2ColorPatternMaster>("colors");
    // The palette reads the sample's and the drawing's scale with one index, so the shorter list
    // sets the limit: lists of 4 and 3 allow 3.
    const int scaleCount = mode == Mode::Palette ? static_cast<int>(std::min(m_sampleScales.size(), m_drawScales.size()))
                                                 : static_cast<int>(m_scales.size());
    // The callback gets the task table and its name, and brings in this screen's own list lengths,
    // so the same table is judged by what this screen can scale.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckRows(table, name, patterns, row.TablePath("patterns"), mode, scaleCount, static_cast<int>(m_offsets.size()), &colors);
        });
    m_scene = setupData.WorkMixScene();
    setupData.SetRowTitle({});

    // No pattern comes twice in a work scene: the copy and the palette through the task row, the mirror by its ids.
    const int patternId = mode == Mode::Mirror ? UsedValuesStatic::Get(task.PatternIds()) : UsedPatternIds::GetUnusedPatternId(task);
    // Dereferenced without a test: CheckRows refuses a task that names a pattern with no row.
    const WorkDrawSquare2PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (mode == Mode::Palette) {
        SetupPalette(pattern, colors);
        co_return;
    }
    const WisdomFallShape1::ShapeData grid(pattern.Stage());
    const Platform::Color color = DrawSquareColorManager::GetColor(setupData);
    const bool isMirror = mode == Mode::Mirror;

    std::vector<glm::vec2> samplePositions;
    if (isMirror) {
        m_positions = GetPositions(grid.Count(), grid.Width(), m_layoutSpacing);
        // Sample square i is the reflection of square i, (1.5, 1) against (-1.5, 1). The order
        // stays the same, so answer[i] serves both sides.
        for (const glm::vec2& p : m_positions) samplePositions.emplace_back(-p.x, p.y);
    } else {
        m_positions = LayoutPositionCalculator::GetPositions(grid.Count(), grid.Width(), m_layoutSpacing);
        samplePositions = m_positions;
        // Four rows take m_scales[1]. The index is in range because CheckRows tested the height
        // for this mode.
        const float scale = m_scales[static_cast<size_t>(grid.Height() - 3)];
        for (const auto& base : m_scaleBases)
            if (Platform::Node* node = base.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});
    }
    const std::vector<bool> answer = Answer(grid);

    const auto samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleColorSquareSource.Get(), samplePositions);
    // The mirror's sample source stands under m_rotateBase, so its copies turn with it.
    for (size_t i = 0; i < samples.size(); ++i) samples[i]->Setup(color, answer[i]);

    *m_selectedList = std::vector<bool>(answer.size(), false);
    ColorSquareExtensionMethods::Grid wiring;
    wiring.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    wiring.hintSquare = m_hintSquare.Get();
    wiring.workMixScene = m_scene;
    // The answer is shared as a constant list, while m_selectedList, just reset to all false at
    // the same length, records what has been painted.
    wiring.list = std::make_shared<const std::vector<bool>>(answer);
    wiring.selectedList = m_selectedList;
    wiring.color = color;
    Platform::Ref<DragTutorial> tutorial = m_dragTutorial.Get();
    // Holds a Ref, not a pointer, and asks it at each entry, so a tutorial that is gone by then is
    // skipped.
    wiring.onEnter = [tutorial] {
        if (DragTutorial* t = tutorial.Get()) t->Stop();
    };
    if (isMirror) {
        wiring.onAnswerAsync = [this] { return FinishMirrorAsync(); };
        ColorSquareExtensionMethods::Setup(
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_mirrorColorSquareSource.Get(), m_positions), std::move(wiring));
    } else {
        // Copy ends without the turn that the mirror plays; the callback is the main difference
        // between the two wirings.
        wiring.onAnswerAsync = [this] { return FinishCopyAsync(); };
        const auto squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), m_positions);
        ColorSquareExtensionMethods::Setup(squares, std::move(wiring));
        // Setup gets true just for task 1. The drag goes from index 0 to 6, which in a grid 3 wide
        // is the first square of the third row.
        if (DragTutorial* t = m_dragTutorial.Get(); t && squares.size() > kDragHintEnd)
            t->Setup(setupData.TaskId() == 1, squares.front(), squares[kDragHintEnd]);
    }

    co_return;
}

// Builds the palette mode. A colour index means the same thing throughout: a cell value in
// m_answerIndexes, a place in m_colors and a pot in m_palettes. The three must keep one order, or
// squares would be judged against a colour other than the one shown.
void WisdomDrawSquareController::SetupPalette(const WorkDrawSquare2PatternMaster& pattern,
                                              const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colorRows) {
    const WisdomDrawSquare2::Stage stage(pattern.Stage(), pattern.IsRotate());
    m_positions = LayoutPositionCalculator::GetPositions(stage.Count(), stage.Width(), m_layoutSpacing);
    m_answerIndexes = stage.List();
    // Starts as all white, matching the colour the squares are given below.
    m_selectedIndexes.assign(m_answerIndexes.size(), 0);
    // The largest index plus one, since 0 counts as well: cells 0 1 2 2 need three colours. The
    // list cannot be empty here, as CheckRows refuses such a grid.
    const int colorCount = *std::max_element(m_answerIndexes.begin(), m_answerIndexes.end()) + 1;
    const bool hasWhite = std::find(m_answerIndexes.begin(), m_answerIndexes.end(), 0) != m_answerIndexes.end();
    // Pot 0 would change nothing on a grid that is still white, so the first real colour is chosen
    // at the start.
    m_selectedPalette = 1;
    // A whole number of quarter turns. It goes to the rotation bases at the end and leaves the
    // index lists as they are, so the comparison does not depend on it.
    const float angle = pattern.IsRotate() ? 90.0f * static_cast<float>(Sorvel::RandomUtils::Range(4)) : 0.0f;

    // Which colour an index gets changes from task to task: the row's colours come shuffled.
    const WorkWisdomDrawSquare2ColorPatternMaster* colorRow = UsedPatternMasters::Get(ColorRowsFor(colorRows, colorCount, hasWhite));
    const std::vector<CommonSpriteColorType> types = colorRow->GetColorTypesPrependNone(colorCount);
    // White is prepended to the row's colours, which makes cell value i the index of its own
    // colour.
    m_colors = DrawSquareColorManager::PaletteColors(types);

    const auto samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_paletteSampleSource.Get(), m_positions);
    for (size_t i = 0; i < samples.size(); ++i) samples[i]->Setup(m_colors[static_cast<size_t>(m_answerIndexes[i])]);

    m_paletteSquares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_paletteSquareSource.Get(), m_positions);
    for (size_t i = 0; i < m_paletteSquares.size(); ++i) {
        SetColorComponentExtensionMethods::SetColor2(m_paletteSquares[i], m_colors[0]);
        // The handler keeps the square's index, the key to both index lists.
        m_paletteSquares[i]->Setup([this, i] { PaintPaletteSquare(static_cast<int>(i)); });
    }

    // Pot 0 is white, so painting with it clears a square; each pot's paint shows its colour.
    const auto palettePositions = LayoutPositionCalculator::GetPositions(colorCount, 1, m_colorPaletteLayoutSpacing);
    // One pot for each colour in a single column, in index order, so the pot's number can be used
    // as the colour index.
    m_palettes = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorPaletteSource.Get(), palettePositions);
    for (size_t i = 0; i < m_palettes.size(); ++i) {
        // Pot 1 alone starts as selected, in step with m_selectedPalette.
        m_palettes[i]->Setup(static_cast<int>(i) == m_selectedPalette, types[i], [this, i] { SelectPalette(static_cast<int>(i)); });
        SetColorComponentExtensionMethods::SetColor2(m_palettes[i], m_colors[i]);
    }

    const int longer = std::max(stage.Width(), stage.Height());
    // One index for both lists: a longer side of 4 takes entry 2 of each.
    const float sampleScale = m_sampleScales[static_cast<size_t>(longer - 2)], drawScale = m_drawScales[static_cast<size_t>(longer - 2)];
    if (Platform::Node* node = m_sampleBase.Get()) node->SetLocalScale({sampleScale, sampleScale, node->LocalScale().z});
    if (Platform::Node* node = m_drawBase.Get()) {
        node->SetLocalScale({drawScale, drawScale, node->LocalScale().z});
        glm::vec3 at = node->LocalPosition();
        // Added to the place the node already has, not set outright, so running the setup twice on
        // the same node would shift it twice.
        at.y += m_offsets[static_cast<size_t>(stage.Height() - 1)];
        node->SetLocalPosition(at);
    }
    // The bases get one and the same angle, so what hangs under them stays turned alike.
    for (const auto& base : m_rotationBases)
        if (Platform::Node* node = base.Get()) node->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void WisdomDrawSquareController::SelectPalette(int index) {
    // Tapping the pot already chosen does not play its checkmark again.
    if (index == m_selectedPalette) return;
    m_selectedPalette = index;
    // ReadyCheckmarkIn goes over all the pots, the one chosen before included; then just the new
    // one plays its checkmark.
    TweenCheckmarkExtensionMethods::ReadyCheckmarkIn(m_palettes);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_palettes[static_cast<size_t>(index)]);
}

// Every square entered takes the chosen colour: no stroke mode, and the title voice plays on.
void WisdomDrawSquareController::PaintPaletteSquare(int index) {
    if (DragTutorial* t = m_dragTutorial.Get()) t->Stop();
    const auto at = static_cast<size_t>(index);
    // Overwrites what was there, so a wrong colour is mended by painting over it.
    m_selectedIndexes[at] = m_selectedPalette;
    SetColorComponentExtensionMethods::SetColor2(m_paletteSquares[at], m_colors[static_cast<size_t>(m_selectedPalette)]);
    // The whole lists must agree, white squares too. With answer 0 1 2 and selection 1 1 2 the
    // task goes on until pot 0 is used on the first square.
    if (m_selectedIndexes == m_answerIndexes) {
        // Returns at once, so no new hint is started over the finish.
        FinishCopyAsync().Forget();
        return;
    }
    // Collected in square order to match the index lists. The hint call gets the lists as they
    // stand after this paint.
    std::vector<glm::vec3> positions;
    for (auto* square : m_paletteSquares) positions.push_back(square->GetNode()->LocalPosition());
    DrawSquareUtils::PlayMultipleHintAsync(m_hintSquare.Get(), m_answerIndexes, m_selectedIndexes, positions, m_colors, 4.0).Forget();
}

// The part both finishes share. The hint is stopped first so that it does not play into the
// celebration, and the references may be unset, so they are tested.
void WisdomDrawSquareController::PlayCorrect() {
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(true);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
}

// Ends both copy and palette. The block is a local, so it holds through the delay until the
// coroutine ends.
Platform::Task<> WisdomDrawSquareController::FinishCopyAsync() {
    auto block = TapBlocker::Block("WisdomDrawSquare.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have been destroyed during the delay, so alive is asked before m_scene is
    // read.
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

// Celebrates twice: first for the finished drawing, then again once the sample has been turned
// onto it. The scene gets the answer after the second one, and the block lasts until then.
Platform::Task<> WisdomDrawSquareController::FinishMirrorAsync() {
    auto block = TapBlocker::Block("WisdomDrawSquare.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    PlayCorrect();
    if (auto* checkmark = m_tweenCheckmark.Get()) {
        // Worked out from m_positions, so the checkmark follows the size of the grid; its z stays
        // as it was.
        const glm::vec2 at = Sorvel::Vector2ExtensionMethods::GetRightBottom(m_positions) + m_checkMarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
        checkmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The border and the move run on by themselves; the turn of the sample onto the grid is waited for.
    if (auto* border = m_borderSpriteRenderer.Get())
        Platform::DOFade(border, 0.0f, m_fadeDuration).SetEase(m_fadeEase).SetLink(GetNode());
    // The end value is negated, so a positive m_moveEndValue sends this node towards negative x.
    if (Platform::Node* left = m_leftMoveBase.Get())
        Platform::DOLocalMoveX(left, -m_moveEndValue, m_moveDuration).SetEase(m_moveEase).SetLink(GetNode());
    // The turn is about the y axis, which is what undoes a reflection in x: half a turn takes a
    // sample square at -1.5 to 1.5, the place of its partner. Without a rotate base the second
    // celebration follows straight away.
    if (Platform::Node* turn = m_rotateBase.Get()) {
        co_await TweenAddToExtensionMethods::AddTo(
            Platform::DOLocalRotate(turn, {0.0f, m_rotateEndValue, 0.0f}, m_rotateDuration, Platform::RotateMode::Fast).SetEase(m_rotateEase), this);
        if (!alive) co_return;
    }
    // The same hops as in PlayCorrect, played again now that the turn is over.
    for (const auto& correct : m_tweenSpriteCorrects)
        if (auto* c = correct.Get()) c->Play();
    SeTypeExtensionMethods::Play(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomDrawSquare

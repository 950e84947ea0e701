/*
 * Builds a task about continuing a repeated pattern and reacts to the child's painting. SetupAsync
 * cuts six stages out of the cycle, picks the one to cover, and has SetupShape or SetupPalette
 * build the painting grid before the boards are coloured, because both leave their colours in
 * m_colors. In shape mode the square wiring is given AnswerAsync as its callback; in palette mode
 * SelectPalette sets the current colour and PaintPaletteSquare compares the whole grid after each
 * painted square. Both ways end in AnswerAsync, which m_isAnswered lets run through once per
 * setup.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RegularOrder/Scripts/RegularOrder/RegularOrderController.h"
#include <algorithm>
#include "Base/Master/RegularOrderMaster/Master/Generated/Scripts/Runtime/WorkRegularOrder1PatternMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::RegularOrder {

PLATFORM_REGISTER_COMPONENT(RegularOrderController, RegularOrderController);

namespace {

// Delay handed to the hint after a palette square is painted; the shape grid is wired without it.
constexpr double kPaletteHintDelay = 8.0;
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The colour rows a palette of colorCount entries (white included) can take.
std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> ColorRowsFor(const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colors,
                                                                         int colorCount, bool hasWhite) {
    std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> out;
    // The count includes white but a row's ColorCount() does not: colorCount 3 takes rows of 2
    // colours. A grid without 0 also drops the rows that use white.
    for (const auto& row : colors)
        if (row.ColorCount() + 1 == colorCount && (hasWhite || !row.IsUseWhite())) out.push_back(&row);
    return out;
}

}  // namespace

// With stages A B C D, shift 1 and offset 2, the turned list is B C D A, written twice B C D A B C
// D A, and the result D A B C D A. The offset may be at most 2 * size - kShownCount, or the end
// iterator would pass the doubled list.
std::vector<std::string> RegularOrderController::ShownStages(const std::vector<std::string>& stages, int shift, int offset) {
    const std::vector<std::string> turned = Sorvel::EnumerableExtensionMethods::ShiftLeft(stages, shift);
    std::vector<std::string> twice = turned;
    twice.insert(twice.end(), turned.begin(), turned.end());
    return {twice.begin() + offset, twice.begin() + offset + kShownCount};
}

// Stops at the first bad row by throwing, with the message prefix growing from task to pattern to
// stage. The colours table is needed only for the palette mode; a null one there counts as having
// no fitting row.
void RegularOrderController::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                       const MasterTableObject<WorkRegularOrder1PatternMaster>& patterns, const std::string& patternsName,
                                       Mode mode, int spacingCount, const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>* colors) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const WorkRegularOrder1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            const auto& stages = pattern->Stages();
            // ShownStages takes six entries from the list written twice, so three stages are the
            // fewest that fill it.
            if (stages.size() < 3) throw MasterDataException(named + "fewer than 3 stages");
            int width = -1, height = -1, firstLargest = -1;
            for (size_t k = 0; k < stages.size(); ++k) {
                const std::string stageName = named + "stage " + std::to_string(k + 1) + ": ";
                std::vector<int> cells;
                try {
                    const StringSplitResult grid = StringSplitter::Split(stages[k]);
                    // The first stage sets the size for the rest, because one board distance and
                    // one panel size serve the whole row.
                    if (k == 0) width = grid.Width(), height = grid.Height();
                    if (grid.Width() != width || grid.Height() != height) throw MasterDataException(stageName + "not the size of the first");
                    cells = grid.Array();
                } catch (const MasterDataException&) {
                    // Passed on as it is, so that the size message is not replaced by the one for
                    // a grid that cannot be read.
                    throw;
                } catch (const std::exception&) {
                    throw MasterDataException(stageName + "a line shorter than the first");
                }
                // An empty grid counts as largest value 0 and is refused by the same test as a
                // grid of zeros.
                const int largest = cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end());
                // An empty covered stage would be answered before the child paints anything.
                if (largest == 0) throw MasterDataException(stageName + "no square to paint");
                if (mode == Mode::Shape && largest > 1) throw MasterDataException(stageName + "a colour other than 1 in a one-colour row");
                if (mode == Mode::Palette) {
                    // Every board shows the covered stage's palette, so all stages need its colours.
                    if (k == 0) firstLargest = largest;
                    if (largest != firstLargest) throw MasterDataException(stageName + "not the colours of the first");
                    if (largest > 3) throw MasterDataException(stageName + "more than 3 colours");
                    // White is looked up per stage, since any stage may become the covered one and
                    // its own zeros decide which colour rows fit.
                    const bool hasWhite = std::find(cells.begin(), cells.end(), 0) != cells.end();
                    if (!colors || ColorRowsFor(*colors, largest + 1, hasWhite).empty())
                        throw MasterDataException(stageName + "no colour row of " + std::to_string(largest) + " colours" + (hasWhite ? "" : " without white"));
                }
            }
            // The distance list starts at width 2, so width - 2 is its index: with two entries,
            // widths 2 and 3 pass and width 4 is refused.
            if (width < 2 || width - 2 >= spacingCount) throw MasterDataException(named + "no board distance for width " + std::to_string(width));
        }
    }
}

// The order matters here: the answer grid fixes m_layoutPositions, the mode's setup reads those
// and fills m_colors, and only then can the boards be coloured and the covered one be hidden.
Platform::Task<> RegularOrderController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    // Any value other than "palette", or none, plays as shape.
    const Mode mode = row.Is("mode", "palette") ? Mode::Palette : Mode::Shape;
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkRegularOrder1PatternMaster>("patterns");
    const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>* colors =
        mode == Mode::Palette ? &tables.Get<WorkWisdomDrawSquare2ColorPatternMaster>("colors") : nullptr;
    // The check is given the same spacing count and colours table that the code below uses, so a
    // width it accepts has a distance here and a palette it accepts has a colour row.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            CheckRows(table, name, patterns, row.TablePath("patterns"), mode, static_cast<int>(m_sampleBoardLayoutSpacings.size()), colors);
        });
    m_scene = setupData.WorkMixScene();
    m_isAnswered = false;

    // The found row is dereferenced without a null test; this rests on CheckRows refusing a task
    // that names a pattern without a row.
    const WorkRegularOrder1PatternMaster& pattern =
        *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    const auto& stages = pattern.Stages();
    const int n = static_cast<int>(stages.size());
    const int shift = Sorvel::RandomUtils::Range(n);
    // The upper bound is exclusive: 3 stages give only offset 0, while 4 stages give 0 to 2, the
    // last start that still leaves six entries in the doubled list of 8.
    const int offset = Sorvel::RandomUtils::Range(2 * n - kShownCount + 1);
    std::vector<StringSplitResult> grids;
    for (const std::string& stage : ShownStages(stages, shift, offset)) grids.push_back(StringSplitter::Split(stage));

    // Gives index 2 to 5, so at least two boards before the covered one stay visible.
    const int q = Sorvel::RandomUtils::Range(kFirstQuestion, kShownCount);
    const StringSplitResult& answer = grids[static_cast<size_t>(q)];
    const int w = answer.Width(), h = answer.Height();
    // Has to come before the mode's setup, which places one square at each of these positions; the
    // checkmark below uses them too.
    m_layoutPositions = LayoutPositionCalculator::GetPositions(answer.Count(), w, m_layoutSpacing);

    std::vector<Platform::Color> boardColors;
    if (mode == Mode::Shape) {
        SetupShape(answer.Array());
        // Index 0 is the empty square and index 1 the colour SetupShape has just drawn, so boards
        // and painting grid match.
        boardColors = {kWhite, m_colors.at(1)};
    } else {
        SetupPalette(answer.Array(), *colors);
        boardColors = m_colors;
    }

    // CheckRows has limited the width, so the index is in range: width 2 reads entry 0 and width 3
    // entry 1.
    const float d = m_sampleBoardLayoutSpacings[static_cast<size_t>(w - 2)];
    const auto boards = CloneExtensionMethods::Clone(m_sampleBoardSource.Get(), kShownCount, d);
    for (size_t i = 0; i < boards.size(); ++i) boards[i]->Setup(grids[i], boardColors);
    m_hideSampleBoard = boards[static_cast<size_t>(q)];
    // The covered board is fully built and then switched off, so that the answer only has to
    // activate it again.
    m_hideSampleBoard->GetNode()->SetActive(false);
    // The panel takes over x and y of the hidden board but keeps its own z, and so its depth. Its
    // size follows the grid: with a border spacing of 1.22, a board 3 wide gets a panel 3.66 wide.
    if (Platform::SpriteRenderer* panel = m_hidePanel.Get()) {
        Platform::Node* node = panel->GetNode();
        const glm::vec3 at = m_hideSampleBoard->GetNode()->LocalPosition();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
        panel->SetSize({m_sampleBoardBorderLayoutSpacing * static_cast<float>(w), m_sampleBoardBorderLayoutSpacing * static_cast<float>(h)});
        node->SetActive(true);
    }
    // One arrow fewer than boards, at the same distance, as they belong in the gaps.
    CloneExtensionMethods::Clone(m_arrowSource.Get(), kShownCount - 1, d);

    // Placed from the lower right corner of the painting grid, so the mark follows the grid's
    // size; z is left alone.
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        const glm::vec2 at = Sorvel::Vector2ExtensionMethods::GetRightBottom(m_layoutPositions) + m_tweenCheckmarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    }
    setupData.SetRowTitle({});
    co_return;
}

// Prepares the one-colour grid. The target and the child's squares are two bool lists of equal
// length, handed to the square wiring, which also gets the hint, the scene and the callback for
// the finished grid.
void RegularOrderController::SetupShape(const std::vector<int>& answer) {
    // A colour not handed out before in this run of the app, while others remain.
    const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(type);
    m_colors = {kWhite, color};
    // True marks a square to paint: the digits 0 1 1 0 become false, true, true, false.
    auto list = std::make_shared<std::vector<bool>>();
    for (int v : answer) list->push_back(v == 1);
    // Refilled in place instead of replaced, so every holder of the shared pointer sees the same
    // cleared list.
    m_selectedList->assign(answer.size(), false);

    const auto squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), m_layoutPositions);
    ColorSquareExtensionMethods::Grid wiring;
    wiring.drawSquareStateComponent = m_drawSquareStateComponent.Get();
    wiring.hintSquare = m_hintSquare.Get();
    wiring.workMixScene = m_scene;
    wiring.list = list;
    wiring.selectedList = m_selectedList;
    wiring.color = color;
    wiring.onAnswerAsync = [this] { return AnswerAsync(); };
    DrawSquareUtils::SetupAgingTest(*list, *m_selectedList, squares);
    ColorSquareExtensionMethods::Setup(squares, std::move(wiring));
}

// Prepares the grid of several colours. Digits, palette pots and m_colors share one index, with 0
// for white, so a painted square can be compared with its digit directly.
void RegularOrderController::SetupPalette(const std::vector<int>& answer,
                                          const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colorRows) {
    m_list = answer;
    // For the digits 0 1 2 1 the largest is 2, which gives 3 palette entries including white. The
    // list must not be empty, as the largest element is dereferenced.
    m_colorCount = *std::max_element(m_list.begin(), m_list.end()) + 1;
    m_isExistWhite = std::find(m_list.begin(), m_list.end(), 0) != m_list.end();
    // Starts on the first real colour, since index 0 would only clear squares that are still
    // empty.
    m_selectedColorIndex = 1;
    m_selectedIndexes.assign(m_list.size(), 0);

    // Which digit gets which colour changes from task to task: the row's colours come shuffled.
    const WorkWisdomDrawSquare2ColorPatternMaster* colorRow = UsedPatternMasters::Get(ColorRowsFor(colorRows, m_colorCount, m_isExistWhite));
    // The prepended NONE takes index 0 and becomes white below, which moves the row's own colours
    // to 1 and up, where the digits expect them.
    const std::vector<CommonSpriteColorType> types = colorRow->GetColorTypesPrependNone(m_colorCount);
    m_colors.clear();
    for (CommonSpriteColorType type : types)
        m_colors.push_back(type == CommonSpriteColorType::NONE ? kWhite : CommonSpriteColorTypeExtensionMethods::GetColor(type));

    const auto palettePositions = CloneExtensionMethods::GetCenterPositions(m_colorCount, 1, glm::vec2(m_colorPaletteLayoutSpacing));
    m_colorPalettes = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorPaletteSource.Get(), palettePositions);
    for (size_t i = 0; i < m_colorPalettes.size(); ++i) {
        // The index is captured by value, as the callback runs long after the loop variable is
        // gone.
        m_colorPalettes[i]->Setup(static_cast<int>(i) == m_selectedColorIndex, types[i], [this, i] { SelectPalette(static_cast<int>(i)); });
        SetColorComponentExtensionMethods::SetColor2(m_colorPalettes[i], m_colors[i]);
    }

    m_colorSquares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_paletteSquareSource.Get(), m_layoutPositions);
    for (size_t i = 0; i < m_colorSquares.size(); ++i) {
        // Shows colour 0, in step with m_selectedIndexes, which starts as all zeros.
        SetColorComponentExtensionMethods::SetColor2(m_colorSquares[i], m_colors[0]);
        m_colorSquares[i]->Setup([this, i] { PaintPaletteSquare(static_cast<int>(i)); });
    }
    // Comes last because it takes the finished squares along with both lists.
    DrawSquareUtils::SetupMultipleAgingTest(m_list, m_selectedIndexes, m_colorSquares);
}

// Changes the colour for later taps only; squares already painted keep theirs.
void RegularOrderController::SelectPalette(int index) {
    // A tap on the pot already chosen does not replay its checkmark.
    if (index == m_selectedColorIndex) return;
    m_selectedColorIndex = index;
    // All pots are reset before the chosen one plays; in the other order the reset would also
    // reach the new mark.
    TweenCheckmarkExtensionMethods::ReadyCheckmarkIn(m_colorPalettes);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_colorPalettes[static_cast<size_t>(index)]);
}

// Writes the current colour index into the square, shows it, and then either answers or asks for a
// hint. Painting with index 0 clears a square, and a wrong colour can be painted over at any time.
void RegularOrderController::PaintPaletteSquare(int index) {
    // Keeps the solved grid as it is while the answer plays.
    if (m_isAnswered) return;
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const auto at = static_cast<size_t>(index);
    m_selectedIndexes[at] = m_selectedColorIndex;
    SetColorComponentExtensionMethods::SetColor2(m_colorSquares[at], m_colors[static_cast<size_t>(m_selectedColorIndex)]);
    // The whole grid has to match, zeros included: for the target 0 1 2 the selection 1 1 2 is
    // still open until the first square is cleared.
    if (m_selectedIndexes == m_list) {
        AnswerAsync().Forget();
        // Leaves before the hint is requested, so a solved grid does not start a new one.
        return;
    }
    std::vector<glm::vec3> positions;
    for (auto* square : m_colorSquares) positions.push_back(square->GetNode()->LocalPosition());
    // Requested again after each square that leaves the grid unfinished, with the selection as it
    // stands now.
    DrawSquareUtils::PlayMultipleHintAsync(m_hintSquare.Get(), m_list, m_selectedIndexes, positions, m_colors, kPaletteHintDelay).Forget();
}

// Shared end of both modes: marks the grid as solved, uncovers the hidden board, plays the correct
// animation after a pause, and reports to the scene after a second one.
Platform::Task<> RegularOrderController::AnswerAsync() {
    // Painting on once the grid matched must not answer twice.
    if (m_isAnswered) co_return;
    // Set before the first wait, so a second call arriving during the pauses ends at the test
    // above.
    m_isAnswered = true;
    // Lives in the coroutine's frame, so it is held across every wait until the method ends.
    auto block = TapBlocker::Block("RegularOrder.Answer");
    // The controller can be destroyed during a wait; this reference is tested after each one,
    // before any member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    if (auto* hint = m_hintSquare.Get()) hint->Stop();
    SeTypeExtensionMethods::Play(true);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (Platform::SpriteRenderer* panel = m_hidePanel.Get()) panel->GetNode()->SetActive(false);
    if (m_hideSampleBoard) {
        // Activated before the scale tween starts, since the board has been inactive since setup.
        m_hideSampleBoard->GetNode()->SetActive(true);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_hideSampleBoard);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    if (TweenSpriteCorrect* correct = m_tweenSpriteCorrect.Get()) correct->Play();
    if (m_hideSampleBoard) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_hideSampleBoard);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The order of the test counts: m_scene is a member and may be read only while the controller
    // is alive. Without a scene the animations still play, but nothing is reported.
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::RegularOrder

/*
 * Builds a grid maze whose path cells show an evenly stepped number sequence and whose other cells
 * show misleading numbers. Setup has the table checked, draws the first number, grid size,
 * entrance and exit, and has a path generated as 1, 2, 3 and so on. A renumbered copy of that path
 * supplies the shown numbers, and its zero cells get their number from Distractor. The core
 * receives the plain path together with the finished cells, so both must keep the same cell order:
 * row by row, from the left.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Scripts/NumberMaze1/NumberMaze1Controller.h"
#include <algorithm>
#include <cstdlib>
#include <set>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Master/Generated/Scripts/Runtime/WorkNumberMazeMasters.h"

namespace MyProject::NumberMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberText, NumberMaze1NumberText);
PLATFORM_REGISTER_COMPONENT(NumberMaze1Controller, NumberMaze1Controller);

namespace {

// Counted on each side of the range, so there are up to ten candidates before the filter.
constexpr int kOutsideCount = 5;

// Whether a number could pass for the next or the previous step of a neighbour, or is one.
bool NearAny(int value, int addNumber, const std::array<int, 4>& adjoin) {
    // With a step of 2 and a neighbour of 7, the values 5, 7 and 9 are all refused.
    return std::any_of(adjoin.begin(), adjoin.end(), [&](int a) { return a == value || a == value + addNumber || a == value - addNumber; });
}

// An empty list gives 0, which Distractor reads as "nothing found"; the test also keeps Range from
// being called with a size of 0.
int AtRandom(const std::vector<int>& values) {
    return values.empty() ? 0 : values[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(values.size())))];
}

}  // namespace

void NumberText::Setup(const std::string& text, float fontSize) {
    m_text = text;
    m_numberText->SetFontSize(fontSize);
    m_numberText->SetText(text);
}

// The shown text doubles as the voice to play, so Setup must have run before the first hit.
void NumberText::DoOnHit(Platform::Collider2D*) {
    VoiceUtils::Play(this, m_text, nullptr);
    CommonSpriteColorTypeExtensionMethods::SetColor(*m_numberText.Get(), CommonSpriteColorType::RED);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(m_tweenScaleOneShot.Get());
}

void NumberMaze1Controller::Validate(const Table& table, const std::string& tableName, size_t scaleCount) {
    for (const WorkNumberMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Throws at the first problem, so later lines may rely on earlier checks: max_element is
        // dereferenced below only because both lists are known to have entries.
        auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        if (row.Columns().empty() || row.Rows().empty()) fail("no grid size to draw");
        if (row.StartNumbers().empty()) fail("no first number to draw");
        if (row.AddNumber() == 0) fail("a step of 0");
        // The entrance lies in the first column and the exit in the last; one column would let
        // them fall on the same cell.
        for (int c : row.Columns())
            if (c < 2) fail("a grid " + std::to_string(c) + " wide, narrower than an entrance and an exit");
        for (int r : row.Rows()) {
            // SetupAsync reads the scale at height - 1, so each height needs an entry there.
            if (r < 1 || static_cast<size_t>(r) > scaleCount) fail("a grid " + std::to_string(r) + " high, without a scale");
            // Height is drawn apart from these rows, so a fixed row must fit every listed height:
            // row 3 fails if the list holds 3, whose rows are 0 to 2. The value -1 passes because
            // DrawRow turns it into a random row.
            for (int edge : {row.FirstRow(), row.LastRow()})
                if (edge != -1 && (edge < 0 || edge >= r)) fail("entrance or exit row " + std::to_string(edge) + " outside a grid " + std::to_string(r) + " high");
        }
        // The longest path passes every cell of the largest grid.
        const int cells = *std::max_element(row.Columns().begin(), row.Columns().end()) * *std::max_element(row.Rows().begin(), row.Rows().end());
        for (int start : row.StartNumbers()) {
            if (start < 1) fail("a first number of " + std::to_string(start));
            // A path through n cells takes n - 1 steps. With 12 cells and a step of -2, a first
            // number of 20 would end at -2 and fail, while 23 ends at 1 and passes. The numbers
            // must stay above 0 because 0 marks a cell off the path.
            const int last = start + (cells - 1) * row.AddNumber();
            if (last < 1) fail("first number " + std::to_string(start) + " falls to " + std::to_string(last) + " on a path through " + std::to_string(cells) + " cells, the goal out of reach");
        }
    }
}

int NumberMaze1Controller::Distractor(const GridMazeData& numbers, int index, int addNumber, int startNumber, int lastNumber) {
    const std::array<int, 4> adjoin = numbers.GetAdjoinNumbers(index);
    // The set drops repeats, so the many zeros of off-path cells weigh no more in the draw than
    // one path number.
    const std::set<int> values(numbers.Grid().begin(), numbers.Grid().end());
    std::vector<int> far;
    for (int v : values)
        if (!NearAny(v, addNumber, adjoin)) far.push_back(v);
    // A 0 here means no usable number, either from an empty list or from the grid's own off-path
    // mark, and the choice moves on to numbers outside the range.
    if (const int first = AtRandom(far); first != 0) return first;

    // Just outside the path's range; rising and falling steps pass the same test, so no cell shows the
    // number a path neighbour leads to.
    const int low = std::min(startNumber, lastNumber), high = std::max(startNumber, lastNumber);
    // For a path from 3 to 15 the candidates are 2, 1, 0 and 16 to 20, as negatives are dropped.
    // With a step of 3, a cell beside the 15 also loses 18, which would look like the next step.
    std::vector<int> outside;
    for (int k = 1; k <= kOutsideCount; ++k)
        for (int v : {low - k, high + k})
            if (v >= 0 && !NearAny(v, addNumber, adjoin)) outside.push_back(v);
    return AtRandom(outside);
}

std::string_view NumberMaze1Controller::TitleCase(int addNumber) { return addNumber < 0 ? "falling" : "rising"; }

std::vector<WorkTitleValue> NumberMaze1Controller::TitleValues(int addNumber) {
    // The sign is left to TitleCase: a step of -3 gives "falling" here with the text and voice of
    // 3.
    const int step = std::abs(addNumber);
    return {{"step", std::to_string(step), VoiceUtils::GetVoiceFileName(step)}};
}

int NumberMaze1Controller::DrawRow(int row, int height) { return row == -1 ? Sorvel::RandomUtils::Range(height) : row; }

Platform::Task<> NumberMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const Table& table = setupData.Tables().Get<WorkNumberMaze1Master>("tasks");
    // Runs before anything is drawn, since the indexing below has no range checks of its own.
    setupData.Tables().CheckOnce([&] { Validate(table, tableName, m_scales.size()); });
    const WorkNumberMaze1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setupData.TaskId()));

    const int start = UsedValuesStatic::Get(row->StartNumbers());
    const int step = row->AddNumber();
    const int column = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Columns());
    const int height = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->Rows());
    // Cell indexes count row by row. In a grid 4 wide, an entrance in row 1 is cell 4 and an exit
    // in row 2 is cell 11.
    const int first = DrawRow(row->FirstRow(), height) * column;
    const int last = DrawRow(row->LastRow(), height) * column + column - 1;
    // The core walks the path in the order 1, 2, 3, ...; the cells show the same path renumbered.
    const GridMazeData path(1, 1, column, height, first, last);
    const GridMazeData numbers = path.Renumbered(start, step);
    // The number in the exit cell ends the sequence. A falling step makes it smaller than the
    // first number, which is why Distractor sorts the two.
    const int lastNumber = numbers.Grid()[static_cast<size_t>(last)];

    std::vector<NumberText*> texts = GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(m_numberTextSource.Get(), path, *m_coreController.Get());
    // Index i means the same cell in the path, the renumbered grid and the cloned texts.
    for (int i = 0; i < path.CellCount(); ++i) {
        const int value = numbers.Grid()[static_cast<size_t>(i)];
        const int shown = value != 0 ? value : Distractor(numbers, i, step, start, lastNumber);
        texts[static_cast<size_t>(i)]->Setup(std::to_string(shown), m_fontSize);
    }

    setupData.SetRowTitle(TitleCase(step), TitleValues(step));
    // The core gets the path counted from 1, not the shown numbers. The cells are copied into a
    // new vector because a vector of derived pointers does not convert to one of base pointers.
    co_await m_coreController->SetupAsync(setupData, path, std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*>(texts.begin(), texts.end()),
                                          m_scales[static_cast<size_t>(height - 1)]);
}

}  // namespace MyProject::NumberMaze1

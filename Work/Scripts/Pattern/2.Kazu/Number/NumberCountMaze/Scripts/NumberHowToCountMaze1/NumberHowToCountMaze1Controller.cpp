/*
 * Turns a generated number grid into a maze of counting words. SetupAsync checks the table, picks
 * a thing that fits the row's counter, creates the grid and clones one cell per place, then loads
 * the picture and gives each cell its word. Path cells take the word for their own number, the
 * rest take one from Distractor. The finished cells go to the core controller, which runs the
 * maze, while each cell handles its own hit through DoOnHit and the voice player they all share.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberHowToCountMaze1/NumberHowToCountMaze1Controller.h"
#include <algorithm>
#include <set>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Master/Generated/Scripts/Runtime/WorkNumberCountMazeMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberHowToCountMaze1::MazeCell, NumberHowToCountMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(NumberHowToCountMaze1Controller, NumberHowToCountMaze1Controller);

namespace {
constexpr int kOverrideColumn = 3, kOverrideRow = 2;

// A thing can list several counters, so it may turn up for more than one type. The result points
// at the table's rows and is empty when nothing fits, which Validate rejects before SetupAsync
// picks from it.
std::vector<const HowToCountSpriteMaster*> ThingsCountedWith(HowToCountType type) {
    std::vector<const HowToCountSpriteMaster*> out;
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (std::ranges::find(row.HowToCountTypes(), type) != row.HowToCountTypes().end()) out.push_back(&row);
    return out;
}

// Throws instead of returning null, so callers can bind the result to a reference. Validate looks
// up the same words beforehand, which makes this a second guard.
const HowToCountTypeNumberMaster& WordOf(HowToCountType type, int number) {
    const HowToCountTypeNumberMaster* row = HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), type, number);
    if (!row)
        throw Platform::InvalidOperationException("counting-word maze: no word for " + std::to_string(number) + " of counter " +
                                                  std::to_string(static_cast<int>(type)));
    return *row;
}
}  // namespace

void NumberHowToCountMaze1::MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const HowToCountTypeNumberMaster& howToCountTypeNumberMaster) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    // Keeps the address, not a copy, so the row must outlive the cell.
    m_howToCountTypeNumberMaster = &howToCountTypeNumberMaster;
    m_text->SetText(howToCountTypeNumberMaster.Text());
}

// No sound of its own and no checkmark: the word is read aloud instead.
void NumberHowToCountMaze1::MazeCell::DoOnHit(Platform::Collider2D*) {
    // Both are null until Setup has run; a hit before that still colours the word and plays its
    // effect, but reads nothing.
    if (m_workVoicePlayer && m_howToCountTypeNumberMaster) m_workVoicePlayer->Play(*m_howToCountTypeNumberMaster);
    SetColorComponentExtensionMethods::MarkAsRed2(m_text.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_text.Get());
}

void NumberHowToCountMaze1Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkNumberHowToCountMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Tested before the grid size is used below to work out the longest path.
        if (row.Column() < 2 || row.Row() < 2)
            throw Platform::InvalidOperationException(where + "a " + std::to_string(row.Column()) + " x " + std::to_string(row.Row()) + " grid");
        const HowToCountType type = row.GetHowToCountType();
        if (ThingsCountedWith(type).empty())
            throw Platform::InvalidOperationException(where + "nothing to count with counter " + std::to_string(static_cast<int>(type)));
        // A path may pass every cell.
        const int longest = std::max(static_cast<int>(ALL_NUMBERS.size()), row.Column() * row.Row());
        // Distractors can read up to 10 whatever the grid size, so 10 is the minimum: a 3 x 2 grid
        // needs words for 1 to 10, a 4 x 3 grid for 1 to 12.
        for (int n = 1; n <= longest; ++n)
            if (!HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), type, n))
                throw Platform::InvalidOperationException(where + "no word for " + std::to_string(n) + " of counter " + std::to_string(static_cast<int>(type)));
    }
}

// Next to 3 and 4 the numbers 3, 4 and 5 are excluded, leaving 1, 2 and 6 to 10. Without the "one
// more" rule a cell beside 3 could read 4 and look like the correct next step.
int NumberHowToCountMaze1Controller::Distractor(const NumberMaze1::GridMazeData& grid, int index) {
    std::set<int> excluded;
    // The set merges overlaps, and numbers above 10 may enter it without effect, since the
    // candidates end at 10.
    for (int n : grid.GetAdjoinNumbers(index))
        for (int near : {n, n + 1}) excluded.insert(near);
    std::vector<int> left;
    for (int n : ALL_NUMBERS)
        if (!excluded.contains(n)) left.push_back(n);
    // Four neighbours exclude at most eight of the ten.
    return left[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(left.size())))];
}

std::optional<float> NumberHowToCountMaze1Controller::ScaleFor(int column, int row) const {
    // Column and row are not interchangeable: 3 columns by 2 rows gets the override, 2 by 3 does
    // not. An empty result passes no scale to the core controller.
    if (column == kOverrideColumn && row == kOverrideRow) return m_overrideScale;
    return std::nullopt;
}

Platform::Task<> NumberHowToCountMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupDataRef) {
    // Kept by value: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData setupData = setupDataRef;
    const std::string& tableName = setupData.Row().TablePath("tasks");
    const Table& table = setupData.Tables().Get<WorkNumberHowToCountMaze1Master>("tasks");
    setupData.Tables().CheckOnce([&] { Validate(table, tableName); });
    const WorkNumberHowToCountMaze1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const HowToCountType type = row->GetHowToCountType();

    // One player is shared by all cells; the shared pointer keeps it alive for as long as the
    // controller or a cell holds it.
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    // The choice is made once and kept, because the picture and the title must show the same
    // thing.
    const HowToCountSpriteMaster* thing = UsedPatternMasters::Get(ThingsCountedWith(type));
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(*row);
    // The clones are expected in grid order, since the loop below matches cell i with grid entry
    // i.
    std::vector<NumberHowToCountMaze1::MazeCell*> cells =
        GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, *m_coreController.Get());

    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*thing, this);
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);

    for (int i = 0; i < grid.CellCount(); ++i) {
        // A number above zero is the cell's step on the path; any other value marks a cell off the
        // path, which gets a distractor.
        const int n = grid.Grid()[static_cast<size_t>(i)];
        cells[static_cast<size_t>(i)]->Setup(m_workVoicePlayer, WordOf(type, n > 0 ? n : Distractor(grid, i)));
    }
    // Comes after the words are set, so the cells do not play in with the template's text.
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>(cells.begin(), cells.end()));

    setupData.SetRowTitle({{"thing", thing->Name(), thing->VoiceFileName()}});
    // The core works on the base cell type, so the pointers are copied into a vector of that type.
    // The order stays the same, which keeps the cells aligned with the grid passed beside them.
    co_await m_coreController->SetupAsync(setupData, grid, std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                          ScaleFor(grid.Column(), grid.Row()));
}

}  // namespace MyProject

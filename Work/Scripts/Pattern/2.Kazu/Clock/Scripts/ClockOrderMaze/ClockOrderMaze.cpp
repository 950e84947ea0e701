/*
 * Turns the numbers of a maze grid into clock times, gives each cell a face, a time and a voice
 * callback, and passes grid and cells on to the sequence core. Positions in the list from Values
 * are the common scale: one road number further is one position further. Validate must have
 * accepted the road beforehand, since CellValues looks up the start without checking that it was
 * found.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMaze.h"

#include <algorithm>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject::ClockOrderMaze {

namespace {
constexpr int kMinSide = 2;

int PositionOf(const std::vector<int>& values, int value) {
    const auto at = std::find(values.begin(), values.end(), value);
    return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}
}  // namespace

std::vector<int> Values(bool isHours) {
    std::vector<int> values;
    // Position i holds hour i + 1 or minute i * 5, so hour 3 sits at position 2 and minute 20 at
    // position 4.
    for (int i = 0; i < 12; ++i) values.push_back(isHours ? i + 1 : i * 5);
    return values;
}

ClockTime TimeOf(const Road& road, int value) {
    // Hour roads ignore road.Hour and minute roads ignore IsHalfHour; with Hour 4, a value of 25
    // gives 4:25.
    if (road.IsHours) return ClockUtils::HourTime(value, road.IsHalfHour);
    return std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(road.Hour, value));
}

std::vector<int> CellValues(const NumberMaze1::GridMazeData& grid, const Road& road) {
    const std::vector<int> values = Values(road.IsHours);
    const int start = PositionOf(values, road.StartValue);
    // The value of road number n, or none (-1) past the list.
    auto valueOf = [&](int number) {
        // Road numbers count from 1, hence the minus 1: from hour 3, at position 2, number 4 gives
        // position 5, which is hour 6.
        const int at = start + number - 1;
        return at >= 0 && at < static_cast<int>(values.size()) ? values[static_cast<size_t>(at)] : -1;
    };
    std::vector<int> out;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const int number = grid.Grid()[static_cast<size_t>(i)];
        if (number > 0) {
            out.push_back(valueOf(number));
            continue;
        }
        // Beside a cell of number k neither its value nor the next may stand, or the road would read on
        // through this cell (beside another off-road cell k is 0, which keeps out the start time and the
        // one before it).
        std::vector<int> forbidden;
        for (int k : grid.GetAdjoinNumbers(i)) {
            if (k < 0) continue;
            // On a road from hour 3, a neighbour with number 2 rules out hours 4 and 5. A -1 from
            // valueOf equals no entry of values, so it rules out nothing.
            for (int m : {k, k + 1}) forbidden.push_back(valueOf(m));
        }
        std::vector<int> free;
        for (int v : values)
            if (std::find(forbidden.begin(), forbidden.end(), v) == forbidden.end()) free.push_back(v);
        out.push_back(UsedValuesStatic::Get(free));
    }
    return out;
}

void Validate(int column, int row, const Road& road, const std::string& tableName, int taskId) {
    const std::string where = tableName + " task " + std::to_string(taskId) + ": ";
    if (column < kMinSide || row < kMinSide) throw Platform::InvalidOperationException(where + "a grid under 2 by 2");
    const std::vector<int> values = Values(road.IsHours);
    const int start = PositionOf(values, road.StartValue);
    // This must come before the length check, which a position of -1 would make one cell too
    // lenient.
    if (start < 0) throw Platform::InvalidOperationException(where + "the start " + std::to_string(road.StartValue) + " is no time of the road");
    if (!road.IsHours && (road.Hour < 1 || road.Hour > 12)) throw Platform::InvalidOperationException(where + "no hour " + std::to_string(road.Hour));
    // The road may pass every cell: the values must go on that far from the start.
    if (start + column * row > static_cast<int>(values.size()))
        throw Platform::InvalidOperationException(where + "the start " + std::to_string(road.StartValue) + " is too late for " +
                                                  std::to_string(column * row) + " cells");
}

// A coroutine: grid, cells, road and setupCell come by value so that they outlive the caller's
// locals. setupData and core are used again after the face has loaded, so the caller must keep
// both alive until the task ends.
Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                            GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller& core,
                            NumberMaze1::GridMazeData grid, std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*> cells,
                            Road road, bool isDigital, SetupCell setupCell, std::optional<float> overrideScale) {
    std::shared_ptr<WorkVoicePlayer> voicePlayer = WorkVoicePlayer::Create(owner, setupData.WorkMixScene());
    const ClockTime start = TimeOf(road, road.StartValue);
    const std::vector<int> values = CellValues(grid, road);
    const auto faces = isDigital ? co_await ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(owner, 1)
                                 : co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(owner, 1, 1);
    // Cells and values are paired by index, so the cells must come in the grid's cell order.
    for (size_t i = 0; i < cells.size(); ++i) {
        ClockTime time = TimeOf(road, values[i]);
        // The callback shares ownership of the player and holds its own time, so both last as long
        // as the cell keeps it. Forget lets the hit go on without waiting for the voice.
        setupCell(i, faces.at(0), time, [voicePlayer, time] { voicePlayer->PlayAsync(time->VoiceFileNames(), true).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    setupData.SetRowTitle(road.IsHours ? "hours" : "five_minutes",
                          {{"time", start->Text(), start->HourVoiceFileName()}, {"minute", "", start->MinuteVoiceFileName()}});
    co_await core.SetupAsync(setupData, grid, std::move(cells), overrideScale);
}

}  // namespace MyProject::ClockOrderMaze

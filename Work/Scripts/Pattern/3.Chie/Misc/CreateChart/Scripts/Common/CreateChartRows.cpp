/*
 * Checks the chart tables from the bottom up, charts first, then the patterns that name them, then
 * the tasks that name patterns. The first bad row ends the check with an exception, so a later
 * step can rely on the rows checked before it. The lowest value and slider count come from the
 * caller, which lets charts with different scales share the check.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/CreateChartRows.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1PatternMaster.h"

namespace MyProject::CreateChartRows {

void Check(const Tables& t, int lowestValue, int minSliderCount) {
    for (size_t i = 0; i < t.charts.size(); ++i) {
        const WorkCreateChart1ChartMaster& c = t.charts[i];
        // Runs over the whole chart table, including charts that no pattern names.
        if (c.SliderCount() < minSliderCount)
            throw MasterDataException(t.chartTable + ": row " + std::to_string(i) + " (chart id " + std::to_string(c.ChartId()) + ") has " +
                                      std::to_string(c.SliderCount()) + " sliders; the chart needs " + std::to_string(minSliderCount) + " or more");
    }
    for (size_t i = 0; i < t.patterns.size(); ++i) {
        const WorkCreateChart1PatternMaster& p = t.patterns[i];
        const std::string name = t.patternTable + ": row " + std::to_string(i) + " (pattern id " + std::to_string(p.PatternId()) + ")";
        // The first row with the id is taken; a repeated chart id is not reported, and the later
        // row is not compared with the pattern.
        const auto chart = std::find_if(t.charts.begin(), t.charts.end(), [&p](const WorkCreateChart1ChartMaster& c) { return c.ChartId() == p.ChartId(); });
        if (chart == t.charts.end())
            throw MasterDataException(name + " names the chart " + std::to_string(p.ChartId()) + ", which " + t.chartTable + " does not hold");
        // The size is cast to int so that it is compared with the slider count as a signed number.
        if (static_cast<int>(p.CorrectValues().size()) != chart->SliderCount())
            throw MasterDataException(name + " gives " + std::to_string(p.CorrectValues().size()) + " sample values for " +
                                      std::to_string(chart->SliderCount()) + " sliders");
        // The scale needs at least two values: with a lowest value of 1, a MaxValue of 1 is
        // refused and 2 passes. With a lowest value of 0 this also keeps out a MaxValue of 0, by
        // which the layouts would divide.
        if (p.MaxValue() <= lowestValue) throw MasterDataException(name + " has a value scale of one step");
        for (int value : p.CorrectValues())
            if (value < lowestValue || value > p.MaxValue())
                throw MasterDataException(name + " has the sample value " + std::to_string(value) + ", outside " + std::to_string(lowestValue) +
                                          " to " + std::to_string(p.MaxValue()));
        // With a lowest value of 1, the samples 1, 1, 1 are refused and 1, 2, 1 pass.
        if (std::all_of(p.CorrectValues().begin(), p.CorrectValues().end(), [lowestValue](int v) { return v == lowestValue; }))
            throw MasterDataException(name + " has every sample value where the sliders start");
    }
    for (size_t i = 0; i < t.tasks.size(); ++i) {
        const std::string name = t.taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(t.tasks[i].TaskId()) + ")";
        // An empty list needs its own test, since the loop below would run no step and let the row
        // through.
        if (t.tasks[i].PatternIds().empty()) throw MasterDataException(name + " names no pattern");
        for (int id : t.tasks[i].PatternIds())
            if (std::none_of(t.patterns.begin(), t.patterns.end(), [id](const WorkCreateChart1PatternMaster& p) { return p.PatternId() == id; }))
                throw MasterDataException(name + " names the pattern " + std::to_string(id) + ", which " + t.patternTable + " does not hold");
    }
}

}  // namespace MyProject::CreateChartRows

/*
 * Runs a maze on a pair of catalogue pictures by handing its cell template, sample renderer and
 * scale overrides to the frame's shared routine, with the frame's matching table check.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze3/SampleSpriteMaze3Controller.h"

#include <vector>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SampleSpriteMaze3Controller, SampleSpriteMaze3Controller);

void SampleSpriteMaze3Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                           const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

Platform::Task<> SampleSpriteMaze3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The sample renderer is passed by reference, so it has to be assigned before setup runs.
    co_await PlayCataloguePairAsync(setupData, m_mazeCellSource.Get(), *m_sampleSpriteRenderer.Get(), m_overrideScale32, m_overrideScale43);
}

}  // namespace MyProject

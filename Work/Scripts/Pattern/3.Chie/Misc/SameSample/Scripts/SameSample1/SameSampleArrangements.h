#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkSameSample1Master;
}

// The cells of a square grid in row-major order (index = row x size + column): 0 an empty cell, a
// positive value the shape number in it. A wrong arrangement is the sample with shapes moved by swaps
// of a sample's filled cell and a neighbouring cell.
namespace MyProject::SameSample::SameSample1 {

using Cells = std::vector<int>;

// ShapeCount cells of a shuffled grid, each with a shape number drawn from shapeNumbers (repeats allowed).
Cells DrawSample(int size, int shapeCount, const std::vector<int>& shapeNumbers);
// Up to limit distinct arrangements other than the sample that swaps can reach, nearest first.
std::vector<Cells> Reachable(const Cells& sample, int size, size_t limit);
// The swap walk: swaps kept from round to round until the grid differs from the sample and from every
// arrangement built; nullopt once maxSwaps swaps found none.
std::optional<Cells> SwapWalk(const Cells& sample, int size, const std::vector<Cells>& built, int maxSwaps);
// count wrong arrangements, each by the walk; one the walk cannot reach in its bound is taken from
// the reachable ones not built yet. InvalidOperationException when swaps reach fewer than count.
std::vector<Cells> DrawWrongArrangements(const Cells& sample, int size, int count);
// A sample with at least count reachable arrangements, drawn again while the draw has fewer;
// InvalidOperationException naming the task when none is found.
Cells DrawPlayableSample(const WorkSameSample1Master& task, const std::string& tasksName);

// InvalidOperationException naming the table and task for a row no sample of which can be played: a
// grid below 2 x 2, no shape, a full grid of one shape number, too few pictures for its shape numbers,
// a grid size without a scale or a panel count without a layout name (scaleCount, layoutNameCount),
// or fewer reachable arrangements than wrong panels for its most crowded sample of one shape.
void Check(const MasterTableObject<WorkSameSample1Master>& tasks, const std::string& tasksName, size_t scaleCount, size_t layoutNameCount);

}  // namespace MyProject::SameSample::SameSample1

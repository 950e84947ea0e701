#pragma once
#include <filesystem>

namespace Bench {

// How many times the shipped master rows the benchmarks read: MYPROJECT_BENCH_ROWS, 1 when unset.
int RowFactor();
// The resources the benchmarks read: the shipped folder, or at a row factor above one a copy made once
// per process (links but for the master tables) whose tables hold that many times their rows, each
// copy under new keys, so the figures show what the loads cost as the works bring their rows.
const std::filesystem::path& ShippedResources();

}  // namespace Bench

#pragma once

namespace TestSupport {

// The frame bound of a wait for something a worker does (a load, a store write, the speech service):
// workers run on the wall clock while a test steps frames far faster, so a loaded machine needs many
// frames. A wait returns as soon as its condition holds; only a wait that fails runs this long.
inline constexpr int kWorkerWaitFrames = 100000;

}  // namespace TestSupport

#pragma once

namespace MyProject {
class CommonSpriteMaster;
}

// The picture a counting screen shows many times: a catalogue row used for counting.
namespace MyProject::CountingPicture {

// One of the catalogue rows with IsUseWorkNumber, at random; InvalidOperationException when there is none.
const CommonSpriteMaster* AtRandom();

}  // namespace MyProject::CountingPicture

#pragma once
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"

namespace MyProject::MemoryTrump {

// The playing-card works' name for the turning card: the same view, not a second one.
using MemoryCard = MyProject::MemoryCardComponent;

}  // namespace MyProject::MemoryTrump

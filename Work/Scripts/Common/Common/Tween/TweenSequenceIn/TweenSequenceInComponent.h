#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// Marks the node of a choice template that pops in with the sequence-in; works collect these and
// pass them to TweenSequenceIn.
class TweenSequenceInComponent final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject

#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Ref.h"

namespace MyProject {
class DraggableCardBase;
class DropComponent;
class IWorkMixScene;
class TapBlocker;
}  // namespace MyProject

// What the card screens of the decomposition works do alike.
namespace MyProject::NumberDecompose::NumberDecomposeCards {

// The first steps of every right drop: taps blocked while the returned handle lives, the correct
// sound, the title voice stopped, and the card taken off the drag with its correct looks.
std::shared_ptr<TapBlocker> TakeRightCard(IWorkMixScene& scene, DraggableCardBase* card);

// The template's drop targets; InvalidOperationException naming the screen when it has not count.
std::vector<DropComponent*> Targets(const std::vector<Platform::Ref<DropComponent>>& targets, size_t count, const char* screen);

}  // namespace MyProject::NumberDecompose::NumberDecomposeCards

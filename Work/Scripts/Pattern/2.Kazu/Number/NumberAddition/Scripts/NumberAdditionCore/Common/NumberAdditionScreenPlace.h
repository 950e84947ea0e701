#pragma once

namespace Platform {
class Node;
}  // namespace Platform

namespace MyProject {
class WorkRow;
}  // namespace MyProject

// The row's "screen_scale" and "screen_raise": a work whose answer row would reach under the work
// area's lower edge at full size draws its whole screen a little smaller and higher.
namespace MyProject::NumberAdditionScreenPlace {

void Place(Platform::Node* screen, const WorkRow& row);

}  // namespace MyProject::NumberAdditionScreenPlace

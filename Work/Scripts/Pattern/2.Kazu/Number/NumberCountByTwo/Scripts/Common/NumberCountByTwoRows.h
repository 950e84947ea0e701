#pragma once
#include <span>
#include <string>

namespace MyProject {
class WorkNumberCountByTwo1Master;
class WorkNumberCountByTwo2Master;
}  // namespace MyProject

namespace MyProject::NumberCountByTwo {

// The group sizes a panel can show; its index picks the panel's layout (2, 5, 10).
int UnitIndex(int unit);

// Throw InvalidOperationException naming the table and task of the first row a screen cannot play.
// Work 1 only counts up and answers when the count reaches the target, so a target must be a positive
// multiple of the group size within the panels on the screen.
void Check(const std::string& path, std::span<const WorkNumberCountByTwo1Master> rows, int panelCount);
// Work 2 lays its groups on the places of its screen.
void Check(const std::string& path, std::span<const WorkNumberCountByTwo2Master> rows, int placeCount);

}  // namespace MyProject::NumberCountByTwo

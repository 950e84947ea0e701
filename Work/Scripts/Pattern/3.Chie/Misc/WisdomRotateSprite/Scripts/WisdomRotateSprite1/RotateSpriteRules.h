#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

namespace MyProject {

class WorkWisdomRotateSprite1Master;

namespace WisdomRotateSprite1 {

// A quarter turn clockwise from one entry to the next (270 is -90), and from the last back to the first.
inline constexpr std::array<int, 4> ANGLES{0, 270, 180, 90};

// index brought into 0 ... length - 1 (the least non-negative remainder), for a positive length.
int GetClampedIndex(int index, int length);

// Every panel's angle: the panel at correctPanelIndex shows correctAngle, each one a quarter turn further
// clockwise than its left neighbour.
std::vector<int> GetAngles(int correctPanelIndex, int correctAngle, int count);

// The cards' angles before shuffling: the first cardCount - 1 other angles in ANGLES order, then the right one.
std::vector<int> CardAngles(int correctAngle, int cardCount);

// What keeps a task row from being played ("" when nothing).
std::string TaskFault(const WorkWisdomRotateSprite1Master& task);

// Refuses, naming the table and the task, a row that cannot be played.
void CheckTasks(const std::string& tasksPath, std::span<const WorkWisdomRotateSprite1Master> tasks);

}  // namespace WisdomRotateSprite1
}  // namespace MyProject

#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;
class MazeController;

// What the two maze work hosts share: where the maze comes from, how it reaches the scene, the answer.
namespace MazeWorkHost {

inline constexpr const char* TemplateExtension = ".template.json";

// Gives the maze the scene's work area and makes its goal start the goal answer, detached.
void Connect(MazeController& maze, IWorkMixScene& scene);
// The first maze under host, connected; nullptr when there is none.
MazeController* ConnectFromChildren(Platform::Node* host, IWorkMixScene& scene);
// Loads the template bound to host, places it under host and connects its root's maze. Nothing
// loaded logs an error naming the path and gives nullptr: the task shows no maze.
Platform::Task<MazeController*> LoadAndConnectAsync(const Platform::Component* host, std::string templatePath, IWorkMixScene& scene);
// What a host reads of its task row.
struct TaskRow {
    std::string titleText;
    std::string speechFile;
    std::string templateName;
};
// Without a row: the maze under host with the fixed title and no voice. With one: its title and voice,
// and its template from basePath. The maze placed, or nullptr.
Platform::Task<MazeController*> SetupAsync(const Platform::Component* host, IWorkMixScene& scene, std::optional<TaskRow> row, std::string basePath);
// Taps stay blocked until the scene's answer has completed, however it ends.
Platform::Task<> GoalAnswerAsync(IWorkMixScene& scene);

// The first row of the mission's task; InvalidOperationException when the table has none.
template <class Table>
TaskRow FindRow(const Table& table, int missionNumber, int taskNumber) {
    for (const auto& row : table.All())
        if (row.MissionNumber() == missionNumber && row.TaskNumber() == taskNumber) return TaskRow{row.TitleText(), row.SpeechFile(), row.TemplateName()};
    throw Platform::InvalidOperationException("no maze task row for mission " + std::to_string(missionNumber) + " task " +
                                              std::to_string(taskNumber));
}

}  // namespace MazeWorkHost

}  // namespace MyProject

#pragma once
// Included by the shape-selection controllers' sources: the table template needs the row class complete.
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Master/Generated/Scripts/Runtime/WorkSelectShape1Master.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class ShapeSpriteMaster;
}

// What every shape-selection work shares: the task table and its load check, the asked shape, the
// distractors and pictures drawn for it, and the plain shape pictures.
namespace MyProject::SelectShape {

// What a work draws from its rows, so that a row it cannot play is refused at load.
struct RowNeeds {
    int maxTotal = 0;              // the most choices the screen holds
    int leastTotal = 1;
    bool correctCounts = false;    // a number of right answers is drawn and must not exceed the choices
    // Distractors other than the asked shape, drawn from a pool that must not be empty when a choice is wrong.
    enum class Distractors { none, pool } distractors = Distractors::none;
    // The plain pictures of the asked shape a task draws straight from the table (samples and the right
    // card), and of the distractor shapes all together (one per wrong card).
    int askedPictures = 0;
    bool distractorPictures = false;
    // Distractor shapes other than the asked one that every task draws, whatever its counts.
    int leastDistractors = 0;
    // The row's shapes themselves are shown, one per choice: at least as many as the most choices.
    bool showsAskedShapes = false;
};

// "<path> task <id>: " for the messages of a row check.
std::string Where(const std::string& path, int taskId);

// InvalidOperationException naming the table and task of the first row that a task could not play, with
// the pictures of the shape-sprite table (or of pictures).
void Check(const std::string& path, std::span<const WorkSelectShape1Master> rows, const RowNeeds& needs);
void Check(const std::string& path, std::span<const WorkSelectShape1Master> rows, const RowNeeds& needs, std::span<const ShapeSpriteMaster> pictures);

// The task's row of the work row's "tasks", the table checked against needs once a work scene.
const WorkSelectShape1Master& TaskRow(const WorkMixPatternSetupData& setupData, const RowNeeds& needs);

// The shape asked: one of the row's not handed out lately by the run's shape picker.
ShapeType AskedShape(const WorkSelectShape1Master& row);
// The row's distractor shapes without the asked one, in row order, each once.
std::vector<ShapeType> DistractorPool(const WorkSelectShape1Master& row, ShapeType asked);
// correctCount times the asked shape and totalCount - correctCount shapes drawn from the pool with
// repeats, shuffled.
std::vector<ShapeType> Kinds(ShapeType asked, int correctCount, int totalCount, std::span<const ShapeType> pool);

// The plain pictures of a shape in the shape-sprite table (or in pictures), in table order.
std::vector<const ShapeSpriteMaster*> PlainRowsOf(ShapeType shape);
std::vector<const ShapeSpriteMaster*> PlainRowsOf(ShapeType shape, std::span<const ShapeSpriteMaster> pictures);
// One plain picture per shape, in shape-type order: what buttons, panels and underlays show.
std::vector<const ShapeSpriteMaster*> PlainRows();
// PlainRows loaded, as the setting the panels read by shape id.
Platform::Task<ShapeSpriteSetting> LoadPlainShapesAsync(const Platform::Component* owner);

}  // namespace MyProject::SelectShape

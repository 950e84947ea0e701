#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the colour-to-equal-counts work, read off the live nodes of the task.
namespace MyProject::NumberOrganizeFinders {

// Right colours (or clears) cells of every column until it holds as many as there are shapes of its
// picture; wrong colours one cell of the first column (no miss, the graph does not match yet).
WorkPlayerSupport::AnswerFinder EqualCounts();

}  // namespace MyProject::NumberOrganizeFinders

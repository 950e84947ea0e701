#pragma once
#include <memory>
#include <vector>
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameUtils.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkVoicePlayer;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What both symbol-name screens lay out and play the same way: the hints and the question on one grid.
namespace MyProject::SymbolName {

class HintPanel;
class QuestionPanel;

// The task row of the setup, its rows checked once per work scene by check, and its drawn problem.
struct SetupRows {
    const WorkSymbolName1Master* task = nullptr;
    Problem problem;
};
using RowCheck = void (*)(const MasterTableObject<WorkSymbolName1Master>&, const std::string&, const MasterTableObject<WorkSymbolName1PatternMaster>&,
                          const std::string&);
SetupRows DrawRows(const WorkMixPatternSetupData& setupData, RowCheck check);

struct HintGrid {
    int column = 4;
    float spacing = 1.52f;
};

// NameLength hint panels copied from source onto the first places of a grid of NameLength + 1, each
// saying its name when tapped, and the question moved onto the last place with the hidden picture.
std::vector<HintPanel*> LayHints(HintPanel* source, QuestionPanel* question, const Problem& problem, const SymbolCode& code,
                                 const std::vector<std::shared_ptr<Platform::Sprite>>& hintSprites,
                                 const std::shared_ptr<Platform::Sprite>& hiddenSprite, HintGrid grid, IWorkVoicePlayer* voicePlayer);

// The board's x and y scale for the name length (scales[length - 2]); none for it fails.
void ScaleBoard(Platform::Node* scaleBase, const std::vector<float>& scales, int nameLength);

// The hints, then the question, with the sequence-in's sound.
void SequenceIn(const std::vector<HintPanel*>& hints, QuestionPanel* question);
// A wrong answer shakes every hint and everything under the question.
void ShakeHints(const std::vector<HintPanel*>& hints, QuestionPanel* question);
void StopHints(const std::vector<HintPanel*>& hints, QuestionPanel* question);

}  // namespace MyProject::SymbolName

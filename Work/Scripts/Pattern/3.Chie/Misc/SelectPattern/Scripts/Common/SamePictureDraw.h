#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class PatternSpriteGroupMaster;
class PatternSpriteMaster;
class WorkMixPatternSetupData;
class ILoadableSprite;
class WorkSelectPattern1Master;
struct WorkTitleValue;
}  // namespace MyProject

// What the same-picture pattern works share: the task row, its check at load, the picture group drawn
// from the run's picker and the group's pictures a work may show.
namespace MyProject::SelectPattern {

// Which pictures of a group a work leaves out.
struct Leaves {
    bool plain = false;
    bool ignored = false;
};

// What a work asks of every row of its task table, checked once a work scene.
struct Needs {
    Leaves leaves;
    // Pictures each group must keep after leaving some out.
    int leastCandidates = 1;
    // Whether the work reads CorrectCounts (else only TotalCounts).
    bool readsCorrectCounts = false;
    // Whether the work reads TotalCounts (the left-and-right work shows two pictures whatever they say).
    bool readsTotalCounts = true;
    // The most pictures the work's screen has places for; 0: no bound.
    int mostShown = 0;
};

// Fails naming path and the task of the first row the work cannot play.
void Check(const std::string& path, std::span<const WorkSelectPattern1Master> rows, const Needs& needs);

// The row of the setup's task, after the whole table has been checked against the needs (once a work
// scene): InvalidOperationException naming the table and the task.
const WorkSelectPattern1Master& TaskRow(const WorkMixPatternSetupData& setupData, const Needs& needs);

// The pictures of a group in table order, less those the work leaves out.
std::vector<const PatternSpriteMaster*> Candidates(int groupId, Leaves leaves);

struct Draw {
    const PatternSpriteGroupMaster* group = nullptr;
    std::vector<const PatternSpriteMaster*> candidates;
};
// A group of the row that the run has not handed out lately, with its candidates.
Draw DrawGroup(const WorkSelectPattern1Master& row, Leaves leaves);

struct Board {
    const PatternSpriteGroupMaster* group = nullptr;
    const PatternSpriteMaster* right = nullptr;
    // The right picture rightCount times among other pictures of the group, each once, shuffled: total
    // pictures, or fewer when the group has too few others.
    std::vector<const ILoadableSprite*> shown;
};
Board DrawBoard(const WorkSelectPattern1Master& row, Leaves leaves, int total, int rightCount);
// The board of a drawn group: the right picture drawn among its candidates, the others drawn to fill it.
Board LayBoard(const Draw& draw, int total, int rightCount);

// The title's {name}: the group's name and its voice.
WorkTitleValue NameValue(const PatternSpriteGroupMaster& group);

}  // namespace MyProject::SelectPattern

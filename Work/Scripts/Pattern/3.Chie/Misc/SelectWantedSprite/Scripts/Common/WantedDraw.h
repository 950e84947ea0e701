#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class ILoadableSprite;
class WantedSpriteMaster;
class WorkMixPatternSetupData;
class WorkSelectWantedSprite1Master;
class WorkSelectWantedSprite2Master;
}  // namespace MyProject

// What the wanted-picture works share: the run's group picker, a group's rows, the look-alike mix of
// distractors, the draws of the odd-one and spot screens, and the check of the task rows at load.
namespace MyProject::SelectWantedSprite {

using Pictures = std::vector<const WantedSpriteMaster*>;

// One picker for every work of the family, for the whole run.
class UsedWantedSpriteGroupIds final {
public:
    UsedWantedSpriteGroupIds() = delete;
    // A group of the list not handed out lately; InvalidOperationException for an empty list.
    static std::string Get(std::span<const std::string> groupIds);
};

// The group's rows in table order; InvalidOperationException naming the group when it has none.
Pictures Group(const std::string& groupId);
// The rows of the group beside right that right does not exclude.
Pictures Candidates(const Pictures& group, const WantedSpriteMaster& right);

// How many distractors a draw takes and how many of them may look alike.
struct Mix {
    int distractors = 0;
    int lookAlikes = 0;
    // Look-alikes are drawn up to lookAlikes even beyond distractors (then no other is added).
    bool lookAlikesUncapped = false;
    bool withRight = true;
};
// The other-tag distractors, right (when withRight) and the look-alikes, shuffled.
Pictures DrawMix(const Pictures& group, const WantedSpriteMaster& right, const Mix& mix);

// A random row of pictures; InvalidOperationException naming the group and what was sought when empty.
const WantedSpriteMaster& PickOne(const Pictures& pictures, const std::string& groupId, const char* what);

// The odd-one screen: right shown on all buttons but one, odd a look-alike of it.
struct OddPair {
    const WantedSpriteMaster* right = nullptr;
    const WantedSpriteMaster* odd = nullptr;
};
OddPair DrawOddPair(const Pictures& group, const std::string& groupId);

// The spot screen: count rows of the group on the left, the same on the right but at correctIndex.
struct SpotRows {
    int correctIndex = 0;
    std::vector<const ILoadableSprite*> left;
    std::vector<const ILoadableSprite*> right;
};
SpotRows DrawSpotRows(const Pictures& group, const std::string& groupId, int count);

// What a work asks of every task row, checked once a work scene.
struct Needs {
    int leastTotal = 1;
    int mostTotal = 0;  // 0: no bound of its own
    bool readsCorrectCounts = false;
    // Every right picture a group may give keeps totalCount - 1 candidates (the sentence screen).
    bool usableRights = false;
    // A tag on two rows, each of its rows keeping a look-alike (the odd-one screen).
    bool lookAlikePair = false;
    // totalCount + 1 rows in the group (the spot screen).
    bool spareRow = false;
};

// InvalidOperationException naming path, the task and the group of the first row the work cannot play.
void Check(const std::string& path, std::span<const WorkSelectWantedSprite1Master> rows, const Needs& needs);
void Check(const std::string& path, std::span<const WorkSelectWantedSprite2Master> rows, const Needs& needs);

// What every work draws first, after the row's whole task table has passed Check (once a work scene): its task's group from the run's picker, a picture count and,
// where the work reads them, a count of right pictures (else 1).
struct WantedTask {
    std::string groupId;
    Pictures group;
    int total = 0;
    int rightCount = 1;
};
WantedTask DrawTask(const WorkMixPatternSetupData& setupData, const Needs& needs);
// The same from the sentence work's table.
WantedTask DrawSentenceTask(const WorkMixPatternSetupData& setupData, const Needs& needs);

// A task's board: its draw, the right picture and the pictures shown beside it, in any order.
struct Board {
    WantedTask task;
    const WantedSpriteMaster* right = nullptr;
    Pictures shown;
};
// draw() made again while it gives a board the work scene has asked: the group picker lasts the run, so
// turning over within a mission it can hand out a group the mission asked, and a small group its board.
Board DrawNewBoard(const std::function<Board()>& draw);

}  // namespace MyProject::SelectWantedSprite

#pragma once
#include <functional>
#include <span>

namespace MyProject {

// The opposite-word works' picture groups without repeats, one memory for every such work for the
// whole run: a group one work showed stays out of the others' draws until their own ids run out.
class UsedCompareSpriteGroupIdManager final {
public:
    UsedCompareSpriteGroupIdManager() = delete;

    using Predicate = std::function<bool(int groupId)>;

    // A group id of the list that is not 0, that the predicate (when given) accepts and that was not
    // handed out before; when every such id was, all but the last handed out are forgotten, then that
    // one too. Records the pick. InvalidOperationException naming the list when no id of it can ever qualify,
    // memory untouched: a row that asks for more than its list holds fails instead of drawing forever.
    static int Get(std::span<const int> groupIds, const Predicate& predicate = {});
};

}  // namespace MyProject

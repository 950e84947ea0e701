#pragma once
#include <set>
#include <string>

namespace MyProject {

// Which achievements a child has seen, as the unlock effect and in the collection.
class IPlayerAchievement {
public:
    using IdSet = std::set<std::string, std::less<>>;
    virtual ~IPlayerAchievement() = default;
    virtual const IdSet& UnlockEffectViewedAchievementIds() const = 0;
    virtual const IdSet& CollectionViewedAchievementIds() const = 0;
};

}  // namespace MyProject

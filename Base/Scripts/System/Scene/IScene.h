#pragma once
#include <memory>

namespace MyProject {

// A scene's root component: whether its start routine has finished.
class IScene {
public:
    virtual ~IScene() = default;
    virtual bool IsInitialized() const = 0;
};

// The root component as the loader sees it: it takes the entry-data record of its own type.
template <class TData>
class ISceneEntry : public virtual IScene {
public:
    virtual void SetEntryData(std::shared_ptr<TData> entryData) = 0;
};

}  // namespace MyProject

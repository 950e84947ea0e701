#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class ClockMaster;

// A clock face set up from a face picture and a time.
using IClockSpriteRenderer = ISetup<std::shared_ptr<Platform::Sprite>, ClockMaster>;

// What every clock face build shares: Setup hands over to the build's own DoSetup.
class ClockSpriteRendererBase : public Sorvel::CacheableBehaviour, public IClockSpriteRenderer {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) final { DoSetup(sprite, clockMaster); }

    // "9:05": the hour without a leading zero, the minute in two digits.
    static std::string DigitalText(int hour, int minute);

protected:
    virtual void DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) = 0;
};

}  // namespace MyProject

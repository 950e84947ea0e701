#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkClockSpriteMaster;

// Analog face pictures at random, for the choices of one clock task: no two of a call share a colour,
// and faces handed out before come back only once every qualifying face has been used (for the run).
class ClockSpriteLoader final {
public:
    ClockSpriteLoader() = delete;

    // The works draw from the first faces of the table only.
    static constexpr int FACE_COUNT = 22;

    // Bound to component. InvalidOperationException when fewer colours than count have a face of
    // maxSizeId or smaller, instead of searching for ever.
    static Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpriteAtRandomAsync(const Platform::Component* component, int count,
                                                                                                int maxSizeId);
    template <class List>
    static Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpriteAtRandomAsync(const Platform::Component* component,
                                                                                                const List& list, int maxSizeId) {
        return LoadSpriteAtRandomAsync(component, static_cast<int>(std::size(list)), maxSizeId);
    }

    // The face indexes of one call, drawn through the run's picker; what the load above uses.
    static std::vector<int> ChooseIndexes(std::span<const WorkClockSpriteMaster> rows, int count, int maxSizeId);
    // "Sprites/clock/clock_base{index + 1}.png".
    static std::string GetSpritePath(int index);
};

// Digital face pictures at random: no face twice in a call, the run's picker avoiding recent ones.
class ClockDigitalSpriteLoader final {
public:
    ClockDigitalSpriteLoader() = delete;

    static constexpr int FACE_COUNT = 8;

    // InvalidOperationException for more than FACE_COUNT faces.
    static Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpriteAtRandomAsync(const Platform::Component* component, int count);
    static std::vector<int> ChooseIndexes(int count);
    // "Sprites/digital_clock/digitalclock{index + 1}.png".
    static std::string GetSpritePath(int index);
};

}  // namespace MyProject

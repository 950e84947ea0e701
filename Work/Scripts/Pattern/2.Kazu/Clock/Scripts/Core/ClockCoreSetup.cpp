#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

#include <algorithm>
#include <utility>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

namespace MyProject::ClockCoreSetup {

void CheckChoices(const std::vector<ClockTime>& times, const ClockTime& correct, std::size_t count, const std::string& screen) {
    if (times.size() != count)
        throw Platform::InvalidOperationException(screen + ": " + std::to_string(times.size()) + " times for " + std::to_string(count) + " choices");
    if (std::find(times.begin(), times.end(), correct) == times.end())
        throw Platform::InvalidOperationException(screen + ": the right time is not among the times");
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadFacesAndVoicesAsync(const Platform::Component* component,
                                                                                       const std::vector<ClockTime>& times, int count, int maxSizeId) {
    auto faces = ClockSpriteLoader::LoadSpriteAtRandomAsync(component, count, maxSizeId);
    auto voices = ClockUtils::LoadVoiceAsync(component, times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);
    co_return sprites;
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadDigitalFacesAndVoicesAsync(const Platform::Component* component,
                                                                                              const std::vector<ClockTime>& times, int count) {
    auto faces = ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(component, count);
    auto voices = ClockUtils::LoadVoiceAsync(component, times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);
    co_return sprites;
}

namespace {
template <class Button>
void SetupClocks(const std::vector<Button*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces, const std::vector<ClockTime>& times,
                 std::function<Platform::Task<>(int)> onClickAsync) {
    std::vector<IClockButton*> clocks(buttons.begin(), buttons.end());
    std::vector<const ClockMaster*> rows;
    for (const ClockTime& time : times) rows.push_back(time.get());
    IClockButtonExtensionMethods::Setup(clocks, faces, rows, std::move(onClickAsync));
}
}  // namespace

void SetupButtons(const std::vector<ClockWithNumberButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync) {
    SetupClocks(buttons, faces, times, std::move(onClickAsync));
}

void SetupButtons(const std::vector<DigitalClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync) {
    SetupClocks(buttons, faces, times, std::move(onClickAsync));
}

}  // namespace MyProject::ClockCoreSetup

#include "Work/Scripts/Common/Common/Component/ClockButton/IClockButton.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::IClockButtonExtensionMethods {

namespace {
// The callback is held by the running task: a capturing coroutine lambda reads its captures from the
// callable it was called on, and a click may call a copy that goes when the click returns.
Platform::Task<> RunHeld(std::shared_ptr<const std::function<Platform::Task<>(int)>> onClickAsync, int index) { co_await (*onClickAsync)(index); }
}  // namespace

void Setup(const std::vector<IClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
           const std::vector<const ClockMaster*>& clockMasters, std::function<void(int)> onClick) {
    if (sprites.size() < buttons.size() || clockMasters.size() < buttons.size()) throw Platform::IndexOutOfRangeException();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i] || !clockMasters[i]) throw Platform::NullReferenceException();
        const int index = static_cast<int>(i);
        buttons[i]->Setup(sprites[i], *clockMasters[i], [onClick, index] {
            if (onClick) onClick(index);
        });
    }
}

void Setup(const std::vector<IClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
           const std::vector<const ClockMaster*>& clockMasters, std::function<Platform::Task<>(int)> onClickAsync) {
    auto held = std::make_shared<const std::function<Platform::Task<>(int)>>(std::move(onClickAsync));
    Setup(buttons, sprites, clockMasters, std::function<void(int)>([held](int index) {
              if (*held) RunHeld(held, index).Forget();
          }));
}

}  // namespace MyProject::IClockButtonExtensionMethods

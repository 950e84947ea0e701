#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Text.h"

namespace MyProject::ParentalGateLock {

namespace {
struct State final : Platform::EngineSystem {
    std::function<double()> clock = [] { return Platform::Time::realtimeSinceStartup(); };
    int wrongCount = 0;
    double shutUntil = 0.0;
    std::vector<int> lastAnswers;
};
State& Current() { return Platform::Engine::Current().GetSystem<State>(); }
double Now() {
    auto& clock = Current().clock;
    return clock ? clock() : Platform::Time::realtimeSinceStartup();
}
}  // namespace

std::function<double()>& Clock() { return Current().clock; }

double RemainingSeconds() { return std::max(0.0, Current().shutUntil - Now()); }

int WrongCount() { return Current().wrongCount; }

void Fail() {
    State& state = Current();
    const double wait = std::min(LONGEST_WAIT_SECONDS, FIRST_WAIT_SECONDS * std::pow(2.0, std::min(state.wrongCount, 30)));
    ++state.wrongCount;
    state.shutUntil = Now() + wait;
}

void Pass() {
    State& state = Current();
    state.wrongCount = 0;
    state.shutUntil = 0.0;
}

const std::vector<int>& LastAnswers() { return Current().lastAnswers; }

void SetLastAnswers(std::vector<int> answers) { Current().lastAnswers = std::move(answers); }

std::string WaitMessage(double remainingSeconds) {
    const int seconds = static_cast<int>(std::ceil(remainingSeconds));
    if (seconds < 60) return TextIds::PARENTAL_GATE_WAIT_SECONDS().FormatWith(std::max(seconds, 1)).Value();
    return TextIds::PARENTAL_GATE_WAIT_MINUTES().FormatWith((seconds + 59) / 60).Value();
}

Platform::Task<void> WaitAsync(Platform::Text* message, std::function<bool()> stop) {
    Platform::Ref<Platform::Text> text(message);
    for (double left = RemainingSeconds(); left > 0.0 && !stop(); left = RemainingSeconds()) {
        if (auto* t = text.Get()) t->SetText(WaitMessage(left));
        co_await Platform::NextFrame();
    }
}

}  // namespace MyProject::ParentalGateLock

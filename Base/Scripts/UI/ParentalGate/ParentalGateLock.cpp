#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/KeyValueStore/LocalStore.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Text.h"

namespace MyProject::ParentalGateLock {

namespace {

// The wait outlives the app, so that closing and starting it again does not open the gates: the
// file keeps the wrong answers in a row and when the wait ends, by the wall clock.
constexpr std::string_view kStoreKey = "parental_gate_lock";

double WallNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

struct State final : Platform::EngineSystem {
    std::function<double()> clock = [] { return Platform::Time::realtimeSinceStartup(); };
    int wrongCount = 0;
    double shutUntil = 0.0;
    std::vector<int> lastAnswers;
    // The wait left as the file told it, until the gates' clock first reads it.
    std::optional<double> restoredWait;

    State() {
        try {
            const std::optional<std::string> text = LocalStore::LoadJson(kStoreKey);
            if (!text) return;
            const nlohmann::json stored = nlohmann::json::parse(*text);
            wrongCount = std::clamp(stored.at("wrongCount").get<int>(), 0, 30);
            // A wall clock set back cannot make the wait longer than the longest one.
            restoredWait = std::clamp(stored.at("shutUntil").get<double>() - WallNow(), 0.0, LONGEST_WAIT_SECONDS);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("the parental gate's wait could not be read, so the gates open: ") + e.what());
        }
    }
};

double Now(State& state) { return state.clock ? state.clock() : Platform::Time::realtimeSinceStartup(); }

State& Current() {
    State& state = Platform::Engine::Current().GetSystem<State>();
    if (state.restoredWait) {
        state.shutUntil = Now(state) + *state.restoredWait;
        state.restoredWait.reset();
    }
    return state;
}

double Now() { return Now(Current()); }

void Store(State& state) {
    try {
        const double left = std::max(0.0, state.shutUntil - Now(state));
        LocalStore::SaveJson(kStoreKey, nlohmann::json{{"wrongCount", state.wrongCount}, {"shutUntil", WallNow() + left}}.dump());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("the parental gate's wait could not be kept: ") + e.what());
    }
}

}  // namespace

// Reached without taking up a restored wait, so that a test can set the clock the wait is counted on.
std::function<double()>& Clock() { return Platform::Engine::Current().GetSystem<State>().clock; }

double RemainingSeconds() { return std::max(0.0, Current().shutUntil - Now()); }

int WrongCount() { return Current().wrongCount; }

void Fail() {
    State& state = Current();
    const double wait = std::min(LONGEST_WAIT_SECONDS, FIRST_WAIT_SECONDS * std::pow(2.0, std::min(state.wrongCount, 30)));
    ++state.wrongCount;
    state.shutUntil = Now(state) + wait;
    Store(state);
}

void Pass() {
    State& state = Current();
    if (state.wrongCount == 0 && state.shutUntil == 0.0) return;
    state.wrongCount = 0;
    state.shutUntil = 0.0;
    Store(state);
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

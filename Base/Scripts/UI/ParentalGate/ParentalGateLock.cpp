#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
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

// A file that cannot be read may have held any wait: the gates stay shut as long as the longest one, and
// the row goes on from there.
constexpr int WrongCountOfLongestWait() {
    int count = 0;
    for (double wait = FIRST_WAIT_SECONDS; wait < LONGEST_WAIT_SECONDS; wait *= 2.0) ++count;
    return count + 1;
}

void Keep(int wrongCount, double wallShutUntil) {
    LocalStore::SaveJson(kStoreKey, nlohmann::json{{"wrongCount", wrongCount}, {"shutUntil", wallShutUntil}}.dump());
}

struct State final : Platform::EngineSystem {
    std::function<double()> clock = [] { return Platform::Time::realtimeSinceStartup(); };
    int wrongCount = 0;
    double shutUntil = 0.0;
    std::vector<int> lastAnswers;
    // The wait left as the file told it, until the gates' clock first reads it.
    std::optional<double> restoredWait;

    State() {
        const std::string where = LocalStore::GetPath(kStoreKey);
        try {
            const std::optional<std::string> text = LocalStore::LoadJson(kStoreKey);
            if (!text) return;
            const nlohmann::json stored = nlohmann::json::parse(*text);
            const int count = MasterJson::ReadMember<int>(stored, "wrongCount", where);
            if (count < 0) throw MasterDataException(where + " field 'wrongCount': " + std::to_string(count) + " wrong answers");
            const double until = MasterJson::ReadMember<double>(stored, "shutUntil", where);
            wrongCount = std::min(count, 30);
            // A wall clock set back cannot make the wait longer than the longest one.
            restoredWait = std::clamp(until - WallNow(), 0.0, LONGEST_WAIT_SECONDS);
        } catch (const std::exception& e) {
            Platform::Log::Warning("the parental gate's wait in " + where + " could not be read, so the gates stay shut for the longest wait: " + e.what());
            wrongCount = WrongCountOfLongestWait();
            restoredWait = LONGEST_WAIT_SECONDS;
            // Kept as read, so that the wait counts from this start and not again from each next one.
            try {
                Keep(wrongCount, WallNow() + LONGEST_WAIT_SECONDS);
            } catch (const std::exception& kept) {
                Platform::Log::Warning(std::string("the parental gate's wait could not be kept: ") + kept.what());
            }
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
        Keep(state.wrongCount, WallNow() + left);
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

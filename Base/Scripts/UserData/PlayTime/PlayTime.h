#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include "Base/Scripts/UserData/PlayTime/IReadOnlyPlayTime.h"

namespace Platform {
class Preferences;
}

namespace MyProject {

// Where the clocks keep their state and read the time. One context stands for one run of the app: a
// tracker that finds its child STARTING without any tracker of this context having seen the child knows the
// app ended without EndPlay.
class PlayTimeContext {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // preferences is not owned and must outlive the context; an empty clock is the wall clock.
    PlayTimeContext(Platform::Preferences& preferences, Clock clock = {});

    // The app's: the default preferences store and the wall clock.
    static std::shared_ptr<PlayTimeContext> Default();

    Platform::Preferences& Preferences() const { return *m_preferences; }
    std::chrono::system_clock::time_point Now() const;
    // True the first time a key is seen in this context.
    bool FirstSeen(const std::string& key);

private:
    Platform::Preferences* m_preferences;
    Clock m_clock;
    std::set<std::string, std::less<>> m_seenKeys;
};

// A child's play and rest clock on this device, stored in the preferences store under "play_time_<child id>"
// as {"a": state, "b": start of play, "c": end of play, "d": start of rest}. Main thread only.
class PlayTime final : public IReadOnlyPlayTime {
public:
    static constexpr double THRESHOLD = 0.0001;
    // While playing, the end-of-play moment doubles as a sign of life, refreshed this often, so a run that
    // ended without EndPlay counts as stopped then and not as playing all the time the app was closed.
    static constexpr double HEARTBEAT_SECONDS = 10.0;

    PlayTime(const std::string& playerId, const IPlayerPreference& preference, std::shared_ptr<PlayTimeContext> context = {});
    PlayTime(const std::string& playerId, double timeLimitOnceSeconds, double restTimeSeconds, std::shared_ptr<PlayTimeContext> context = {});

    PlayTimeState State() const override { return m_state; }
    double StopTimeSeconds() const override;
    bool IsRestTime(double timeLimitOnceSeconds) const override;
    double GetPlayTimeSeconds(double timeLimitOnceSeconds) const override;
    double GetLeftPlayTimeSeconds(double timeLimitOnceSeconds) const override;
    double GetRestTimeSeconds(double restTimeSeconds) const override;
    double GetLeftRestTimeSeconds(double restTimeSeconds) const override;
    using IReadOnlyPlayTime::GetLeftPlayTimeSeconds;
    using IReadOnlyPlayTime::GetLeftRestTimeSeconds;
    using IReadOnlyPlayTime::GetPlayTimeSeconds;
    using IReadOnlyPlayTime::GetRestTimeSeconds;
    using IReadOnlyPlayTime::IsRestTime;

    void StartPlay(const IPlayerPreference& preference, bool isPlayingWork);
    void StartPlay(double timeLimitOnceSeconds, bool isPlayingWork);
    void Update(const IPlayerPreference& preference);
    void Update(double timeLimitOnceSeconds, double restTimeSeconds);
    void EndPlay(const IPlayerPreference& preference);
    void EndPlay(double timeLimitOnceSeconds);
    void ForceIdle();

    const std::string& PreferencesKey() const { return m_preferencesKey; }
    // Removes the child's stored clock, for a child whose data is deleted; an empty context is the app's.
    static void Forget(const std::string& playerId, const std::shared_ptr<PlayTimeContext>& context = {});

    // The stored text's dates: 100 ns ticks since 0001-01-01 UTC; 0 is a time never set.
    static std::string EncodeDate(int64_t utcTicks);
    static int64_t DecodeDate(const std::string& text);
    static int64_t ToTicks(std::chrono::system_clock::time_point t);

private:
    double Seconds(int64_t fromTicks, int64_t toTicks) const { return static_cast<double>(toTicks - fromTicks) / 1e7; }
    int64_t NowTicks() const;
    double PlayAt(int64_t now, double limit) const;
    bool CheckMoveToResting(double limit);
    void DropToIdle();
    void RecoverFromUnendedRun(double limit);
    void LoadFromPreferences();
    void SaveToPreferences();
    static std::string KeyOf(const std::string& playerId) { return "play_time_" + playerId; }

    std::shared_ptr<PlayTimeContext> m_context;
    std::string m_preferencesKey;
    int64_t m_startPlayTime = 0;
    int64_t m_endPlayTime = 0;
    int64_t m_startRestTime = 0;
    PlayTimeState m_state = PlayTimeState::IDLE;
};

}  // namespace MyProject

/*
 * Tracks how long a child has played, paused and rested, and keeps that clock in the device
 * preferences so it survives a restart. StartPlay and EndPlay move the state between playing,
 * paused and resting, and Update, called repeatedly, makes the changes that depend on time
 * passing. Elapsed times are not counted up but worked out from three stored UTC tick values and
 * the current time. Each change of state is written and flushed at once. The constructor loads the
 * stored clock, repairs a run that was never ended, then updates it, in that order.
 */
#include "Base/Scripts/UserData/PlayTime/PlayTime.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <nlohmann/json.hpp>

#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/Preferences.h"

namespace MyProject {

namespace {

// Ticks are 100 ns steps counted from 0001-01-01, so this is the tick value of 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
// A stored date holds its ticks in the low 62 bits and its kind in the top two.
constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kKindUtc = uint64_t{1} << 62;
constexpr uint64_t kKindLocal = uint64_t{2} << 62;

// Local wall-clock ticks (kind unspecified) to UTC ticks, with the device's zone rules at that moment.
int64_t LocalToUtcTicks(int64_t localTicks) {
    // The fraction of a second is split off because the calendar calls work in whole seconds; it
    // is added back at the end.
    const int64_t localSeconds = (localTicks - kUnixEpochTicks) / 10'000'000;
    const int64_t rest = (localTicks - kUnixEpochTicks) % 10'000'000;
    std::time_t asIfUtc = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    // Splits the local time into calendar fields without shifting it; mktime then reads those
    // fields as local time. In a zone nine hours ahead of UTC, 09:00 comes back as 00:00 UTC.
    gmtime_r(&asIfUtc, &tm);
    // Lets the library decide whether daylight saving applied on that date.
    tm.tm_isdst = -1;
    const std::time_t utc = std::mktime(&tm);
    if (utc == static_cast<std::time_t>(-1)) return localTicks;
    return static_cast<int64_t>(utc) * 10'000'000 + rest + kUnixEpochTicks;
}

}  // namespace

// --- context ----------------------------------------------------------------------------------------------

PlayTimeContext::PlayTimeContext(Platform::Preferences& preferences, Clock clock) : m_preferences(&preferences), m_clock(std::move(clock)) {}

namespace {
// One context per engine: it points into that engine's preferences.
struct DefaultPlayTimeContext final : Platform::EngineSystem {
    std::shared_ptr<PlayTimeContext> context;
};
}  // namespace

// Created on first use and then shared, so trackers made without a context of their own have the
// same set of seen keys.
std::shared_ptr<PlayTimeContext> PlayTimeContext::Default() {
    auto& slot = Platform::Engine::Current().GetSystem<DefaultPlayTimeContext>();
    if (!slot.context) slot.context = std::make_shared<PlayTimeContext>(Platform::Preferences::Default());
    return slot.context;
}

std::chrono::system_clock::time_point PlayTimeContext::Now() const { return m_clock ? m_clock() : std::chrono::system_clock::now(); }

// True only the first time a key is asked about in this context; the question itself marks the key
// as seen.
bool PlayTimeContext::FirstSeen(const std::string& key) { return m_seenKeys.insert(key).second; }

// --- readings through a preference -----------------------------------------------------------------------

bool IReadOnlyPlayTime::IsRestTime(const IPlayerPreference& p) const { return IsRestTime(p.TimeLimitOnceSeconds()); }
// Preferences hold minutes and the clock works in seconds, so a limit of 30 arrives as 1800. The
// play readings take the play limit, the rest readings the rest length.
double IReadOnlyPlayTime::GetPlayTimeSeconds(const IPlayerPreference& p) const { return GetPlayTimeSeconds(p.TimeLimitOnceSeconds()); }
double IReadOnlyPlayTime::GetLeftPlayTimeSeconds(const IPlayerPreference& p) const { return GetLeftPlayTimeSeconds(p.TimeLimitOnceSeconds()); }
double IReadOnlyPlayTime::GetRestTimeSeconds(const IPlayerPreference& p) const { return GetRestTimeSeconds(p.RestTimeSeconds()); }
double IReadOnlyPlayTime::GetLeftRestTimeSeconds(const IPlayerPreference& p) const { return GetLeftRestTimeSeconds(p.RestTimeSeconds()); }

// --- stored dates ----------------------------------------------------------------------------------------

int64_t PlayTime::ToTicks(std::chrono::system_clock::time_point t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    return ns / 100 + kUnixEpochTicks;
}

std::string PlayTime::EncodeDate(int64_t utcTicks) {
    if (utcTicks == 0) return "0";
    uint64_t ticks = static_cast<uint64_t>(utcTicks);
    // Moves a negative value into the 62-bit range by adding 2^62; DecodeDate recognises it by
    // being above kMaxTicks and takes the same amount off again.
    if (utcTicks < 0) ticks = static_cast<uint64_t>(utcTicks + static_cast<int64_t>(uint64_t{1} << 62));
    // The local kind sets the top bit, so the text is a negative number: the ticks of 1970-01-01
    // are stored as -8602016068854775808.
    return std::to_string(static_cast<int64_t>((ticks & kTickMask) | kKindLocal));
}

int64_t PlayTime::DecodeDate(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text, trailing characters and numbers too large for 64 bits all read as 0, the value
    // for no date.
    if (ec != std::errc() || ptr != end) return 0;
    const uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & kTickMask);
    switch (bits & ~kTickMask) {
        case kKindLocal:
            // Stored as UTC ticks; a value pushed up by 2^62 when written came from just after the minimum.
            if (ticks > kMaxTicks) ticks -= static_cast<int64_t>(uint64_t{1} << 62);
            return ticks;
        case kKindUtc: return ticks;
        // A date without a known kind is taken as local wall-clock time, except 0, which must stay
        // the empty value.
        default: return ticks == 0 ? 0 : LocalToUtcTicks(ticks);
    }
}

// --- tracker ---------------------------------------------------------------------------------------------

PlayTime::PlayTime(const std::string& playerId, const IPlayerPreference& preference, std::shared_ptr<PlayTimeContext> context)
    : PlayTime(playerId, preference.TimeLimitOnceSeconds(), preference.RestTimeSeconds(), std::move(context)) {}

PlayTime::PlayTime(const std::string& playerId, double timeLimitOnceSeconds, double restTimeSeconds, std::shared_ptr<PlayTimeContext> context)
    : m_context(context ? std::move(context) : PlayTimeContext::Default()), m_preferencesKey(KeyOf(playerId)) {
    LoadFromPreferences();
    // FirstSeen has to come first, so the key is marked whatever the state is. A later tracker for
    // the same child that loads STARTING then finds a play still in progress and does not treat it
    // as a crash.
    if (m_context->FirstSeen(m_preferencesKey) && m_state == PlayTimeState::STARTING) RecoverFromUnendedRun(timeLimitOnceSeconds);
    Update(timeLimitOnceSeconds, restTimeSeconds);
}

int64_t PlayTime::NowTicks() const { return ToTicks(m_context->Now()); }

// Play time by state: running up to now, frozen at the end of play during a break, the full limit
// while resting, and 0 when idle.
double PlayTime::PlayAt(int64_t now, double limit) const {
    switch (m_state) {
        case PlayTimeState::STARTING: return Seconds(m_startPlayTime, now);
        case PlayTimeState::ENDING: return Seconds(m_startPlayTime, m_endPlayTime);
        case PlayTimeState::RESTING: return limit;
        default: return 0;
    }
}

double PlayTime::GetPlayTimeSeconds(double limit) const { return PlayAt(NowTicks(), limit); }
double PlayTime::GetLeftPlayTimeSeconds(double limit) const { return std::max(limit - GetPlayTimeSeconds(limit), 0.0); }
double PlayTime::StopTimeSeconds() const { return m_state == PlayTimeState::ENDING ? Seconds(m_endPlayTime, NowTicks()) : 0; }
double PlayTime::GetRestTimeSeconds(double rest) const { return m_state == PlayTimeState::RESTING ? Seconds(m_startRestTime, NowTicks()) : rest; }
double PlayTime::GetLeftRestTimeSeconds(double rest) const { return std::max(rest - GetRestTimeSeconds(rest), 0.0); }
bool PlayTime::IsRestTime(double limit) const { return limit != 0 && m_state == PlayTimeState::RESTING; }

void PlayTime::DropToIdle() {
    // Saves nothing when already idle; otherwise each Update of a child without a limit would
    // write and flush.
    if (m_state == PlayTimeState::IDLE) return;
    m_state = PlayTimeState::IDLE;
    SaveToPreferences();
}

// The last run ended without EndPlay (a crash or a kill): it stopped at its last sign of life.
void PlayTime::RecoverFromUnendedRun(double limit) {
    // While playing, m_endPlayTime holds the last heartbeat. It is used only if it is not older
    // than the start.
    const int64_t stoppedAt = std::max(m_endPlayTime, m_startPlayTime);
    // With a limit of 1800 s, a start at 12:00 and a last heartbeat at 12:10, 600 s were played.
    // If the remaining 1200 s exceed THRESHOLD, the run becomes a break that began at 12:10, so
    // the time the app was closed counts as pause.
    if (limit != 0 && limit - Seconds(m_startPlayTime, stoppedAt) <= THRESHOLD) {
        m_state = PlayTimeState::RESTING;
        m_startRestTime = stoppedAt;
    } else {
        m_state = PlayTimeState::ENDING;
        m_endPlayTime = stoppedAt;
    }
    SaveToPreferences();
}

void PlayTime::StartPlay(const IPlayerPreference& preference, bool isPlayingWork) { StartPlay(preference.TimeLimitOnceSeconds(), isPlayingWork); }

void PlayTime::StartPlay(double limit, bool isPlayingWork) {
    if (limit == 0) return DropToIdle();
    const int64_t now = NowTicks();
    switch (m_state) {
        case PlayTimeState::IDLE:
            m_state = PlayTimeState::STARTING;
            m_startPlayTime = now;
            break;
        // Starting twice must not reset the running time.
        case PlayTimeState::STARTING: return;
        case PlayTimeState::ENDING: {
            const double play = PlayAt(now, limit);
            const double stop = Seconds(m_endPlayTime, now);
            m_state = PlayTimeState::STARTING;
            // A break pays back play time second for second: after 600 s of play and a 200 s
            // break, the start is set 400 s back.
            m_startPlayTime = now - static_cast<int64_t>((play - stop) * 1e7);
            // Needs the STARTING state set above, because PlayAt then measures from the new start.
            // After 600 s of play and a 900 s break that start lies 300 s in the future, so the
            // play begins afresh.
            if (PlayAt(now, limit) <= THRESHOLD) m_startPlayTime = now;
            break;
        }
        case PlayTimeState::RESTING:
            if (!isPlayingWork) return;
            // The old start time is kept, so the limit normally still counts as used up and the
            // next Update returns to RESTING with a new rest start.
            m_state = PlayTimeState::STARTING;
            break;
    }
    // The first heartbeat: a crash before the next Update still leaves a usable stop time.
    m_endPlayTime = now;
    SaveToPreferences();
}

void PlayTime::EndPlay(const IPlayerPreference& preference) { EndPlay(preference.TimeLimitOnceSeconds()); }

void PlayTime::EndPlay(double limit) {
    if (limit == 0) return DropToIdle();
    // A repeated call is ignored, so it cannot move the start of a break or a rest.
    if (m_state != PlayTimeState::STARTING) return;
    const int64_t now = NowTicks();
    if (std::max(limit - PlayAt(now, limit), 0.0) <= THRESHOLD) {
        m_state = PlayTimeState::RESTING;
        m_startRestTime = now;
    } else {
        m_state = PlayTimeState::ENDING;
        m_endPlayTime = now;
    }
    SaveToPreferences();
}

// Returns true once the state has been changed and saved, and the caller must then stop. Play time
// is frozen during a break, so there it mostly matters when the limit was lowered: 1500 s played
// under a limit of 1800 becomes a rest once the limit is 1200.
bool PlayTime::CheckMoveToResting(double limit) {
    const int64_t now = NowTicks();
    if (std::max(limit - PlayAt(now, limit), 0.0) > THRESHOLD) return false;
    m_state = PlayTimeState::RESTING;
    m_startRestTime = now;
    SaveToPreferences();
    return true;
}

void PlayTime::Update(const IPlayerPreference& preference) { Update(preference.TimeLimitOnceSeconds(), preference.RestTimeSeconds()); }

void PlayTime::Update(double limit, double rest) {
    if (limit == 0) return DropToIdle();
    switch (m_state) {
        case PlayTimeState::IDLE: return;
        case PlayTimeState::STARTING: {
            if (CheckMoveToResting(limit)) return;
            const int64_t now = NowTicks();
            // Writes a heartbeat only after HEARTBEAT_SECONDS, to avoid a flush on every call. It
            // is also renewed when it is older than the start.
            if (m_endPlayTime < m_startPlayTime || Seconds(m_endPlayTime, now) >= HEARTBEAT_SECONDS) {
                m_endPlayTime = now;
                SaveToPreferences();
            }
            return;
        }
        case PlayTimeState::ENDING: {
            if (CheckMoveToResting(limit)) return;
            const int64_t now = NowTicks();
            // Play time not yet paid back by the break; after 600 s of play it reaches 0 when the
            // break has lasted 600 s, and the clock goes idle.
            const double t = PlayAt(now, limit) - Seconds(m_endPlayTime, now);
            if (t <= THRESHOLD) {
                m_state = PlayTimeState::IDLE;
                SaveToPreferences();
            }
            return;
        }
        case PlayTimeState::RESTING:
            if (GetLeftRestTimeSeconds(rest) <= THRESHOLD) {
                m_state = PlayTimeState::IDLE;
                SaveToPreferences();
            }
            return;
    }
}

// Unlike DropToIdle, this saves even when the clock is already idle.
void PlayTime::ForceIdle() {
    m_state = PlayTimeState::IDLE;
    SaveToPreferences();
}

// Removes only the stored form. A live tracker of the same child writes the key again at its next
// save.
void PlayTime::Forget(const std::string& playerId, const std::shared_ptr<PlayTimeContext>& context) {
    Platform::Preferences& store = (context ? context : PlayTimeContext::Default())->Preferences();
    store.DeleteKey(KeyOf(playerId));
    store.Flush();
}

void PlayTime::SaveToPreferences() {
    // Built by hand: the member order "a" to "d" is part of the stored form.
    std::string text = "{\"a\":" + std::to_string(static_cast<int32_t>(m_state)) + ",\"b\":\"" + EncodeDate(m_startPlayTime) + "\",\"c\":\"" +
                       EncodeDate(m_endPlayTime) + "\",\"d\":\"" + EncodeDate(m_startRestTime) + "\"}";
    Platform::Preferences& store = m_context->Preferences();
    store.SetString(m_preferencesKey, text);
    // Flushed each time because recovery after a kill relies on what was last stored.
    store.Flush();
}

void PlayTime::LoadFromPreferences() {
    m_state = PlayTimeState::IDLE;
    // Reset before reading, so each early return below leaves an idle clock with no dates.
    m_startPlayTime = m_endPlayTime = m_startRestTime = 0;
    const std::string text = m_context->Preferences().GetString(m_preferencesKey);
    if (text.empty()) return;
    // Anything but the stored form (which this class alone writes) reads as a clock that never ran.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    auto date = [&](const char* key) -> int64_t {
        auto it = doc.find(key);
        // A missing or non-string date reads as 0 without rejecting the rest of the record.
        return it != doc.end() && it->is_string() ? DecodeDate(it->get<std::string>()) : 0;
    };
    auto state = doc.find("a");
    if (state == doc.end() || !state->is_number_integer()) return;
    const int64_t value = state->get<int64_t>();
    // Checked before the cast, so that the switches on the state never meet a value outside the
    // four stored ones.
    if (value < 0 || value > 3) return;
    m_state = static_cast<PlayTimeState>(value);
    m_startPlayTime = date("b");
    m_endPlayTime = date("c");
    m_startRestTime = date("d");
}

}  // namespace MyProject

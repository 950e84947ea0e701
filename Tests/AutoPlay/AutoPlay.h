#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject {
struct PlayableWork;
}

// The automatic-play run: every work, theme stage and comprehension-test level that ships, played
// headless with forced answers in an order drawn from a seed (Tests/AutoPlay/README.md).
namespace MyProject::AutoPlay {

enum class PlayKind { Work, ThemeStage, TestLevel };

// One play of the run.
struct Play {
    PlayKind kind = PlayKind::Work;
    // The work id, the theme work id or the test level id.
    std::string id;
    // The mission of a work, the stage of a theme.
    int number = 1;
    // Wrong answers before the right one, task by task.
    std::array<int, 5> misses{};
    // Seeds the app's own draws (questions, choices) for this play, so one play replays alone.
    uint64_t seed = 0;
};

// What a run can play.
struct Catalogue {
    struct Work {
        const PlayableWork* row = nullptr;
        int missions = 1;
    };
    std::vector<Work> works;
    std::vector<std::string> themes;
    // Levels whose question template ships; none can be answered yet, so each fails the run until
    // one can.
    std::vector<std::string> testLevels;
    // Shipped levels without a question template, named in the run's header.
    std::vector<std::string> testLevelsWithoutTemplate;
};

// The plays of a seed, the same on every machine: first each item once in a shuffled order (mission 1
// of every work with the table's one wrong answer in the second task, the first stage of every theme,
// every test level), then random items with a random mission and random wrong answers, without end.
class Plan {
public:
    Plan(const Catalogue& catalogue, uint64_t seed);
    size_t FirstRoundSize() const { return m_firstRound.size(); }
    // Play number index (from 0) of the sequence; the plays before it are drawn on the way.
    const Play& At(size_t index);

private:
    Play Draw();
    const Catalogue& m_catalogue;
    uint64_t m_seed;
    Sorvel::RandomSource m_random;
    std::vector<Play> m_firstRound;
    std::vector<Play> m_drawn;
};

struct Options {
    // Unset: a fresh seed, printed.
    std::optional<uint64_t> seed;
    // No new play starts after this, but the first round is always played whole. 0: the first round only.
    double timeLimitSeconds = 0;
    // An ECMAScript pattern searched in the work, theme or level id; empty: everything.
    std::string pattern;
    WorkPlayerSupport::WorkPlayer::Device device{Platform::PointerDevice::Mouse, 1280, 720};
    // Shard k of n: plays whose number modulo n is k, for runs side by side.
    int shard = 0;
    int shards = 1;
    // Only this play of the seed's sequence.
    std::optional<size_t> only;
    // Print the first round without playing.
    bool listOnly = false;
    // Stop after this many plays, even inside the first round (a memory trend over so many works).
    std::optional<size_t> plays;
};

// The process's anonymous resident memory (RssAnon in /proc/self/status) in KiB; 0 where unknown.
int64_t AnonymousKiB();

// Options from the command line; nullopt, with the reason in error, for a bad one.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
extern const char* const kUsage;

// The catalogue of the shipped tables for these rows; needs no engine of the caller's.
Catalogue ShippedCatalogue(const std::vector<PlayableWork>& rows, const std::string& pattern);

// Plays the run, one line a play on out; 0 when every play ended stored, 1 otherwise (the seed and
// the failed play's number to replay it are printed).
int Run(const Options& options, const std::vector<PlayableWork>& rows, std::ostream& out);

}  // namespace MyProject::AutoPlay

/*
 * Plays works, theme stages and comprehension-test levels one after another without a person and
 * reports each as ok, skipped or failed. Run gathers what matches the pattern into a Catalogue,
 * and a Plan turns that and the seed into a numbered list of plays. PlayOne seeds the app's random
 * sources and passes the play to PlayWork, PlayThemeStages or PlayLevel, whose Outcome Run prints
 * and counts. A play depends on the seed, the catalogue and its number, so one can be repeated
 * alone with --only. The signal handler shares g_crashLine, which has to be filled before the play
 * it describes.
 */
#include "Tests/AutoPlay/AutoPlay.h"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <vector>
#include <ostream>
#include <regex>
#include <sstream>
#include <unistd.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Support/WorkPlayer/StageMap.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::AutoPlay {

namespace {

// Limit on each wait for the stage map or the seal dialog, so a screen that does not come ends the
// play as failed instead of holding up the run.
constexpr int kFrames = 200000;
// The table's own miss pattern, which every row is known to play: one wrong answer in the second task.
constexpr std::array<int, 5> kFirstRoundMisses{0, 1, 0, 0, 0};
// The stages a random theme play goes through: the first page, its stamp and the page turn, and the
// next page's first two.
constexpr uint32_t kThemeStagesAtMost = 12;

// Derives a play's own seed from the run's seed and the play's index with the SplitMix64 steps. It
// takes nothing from the plan's random source, so it does not disturb the draws. Every step can be
// undone (odd multipliers, xor with a shifted copy), so two indexes under the same run seed do not
// get the same result.
uint64_t Mix(uint64_t seed, uint64_t index) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const char* KindName(PlayKind kind) {
    switch (kind) {
        case PlayKind::Work: return "work";
        case PlayKind::ThemeStage: return "theme";
        case PlayKind::TestLevel: return "test";
    }
    return "?";
}

const char* GradeName(WorkResult result) {
    switch (result) {
        case WorkResult::Cancel: return "Cancel";
        case WorkResult::AllCorrect: return "AllCorrect";
        case WorkResult::FewMistakes: return "FewMistakes";
        case WorkResult::ManyMistakes: return "ManyMistakes";
        case WorkResult::Failure: return "Failure";
    }
    return "?";
}

// Used for --list, the report and the crash line. A first-round work reads "work ID mission 1
// misses 0,1,0,0,0", one number for each task.
std::string Describe(const Play& play) {
    std::ostringstream text;
    text << KindName(play.kind) << " " << play.id;
    if (play.kind == PlayKind::Work) text << " mission " << play.number;
    if (play.kind == PlayKind::ThemeStage) text << " stages 1-" << play.number;
    text << " misses ";
    for (size_t k = 0; k < play.misses.size(); ++k) text << (k ? "," : "") << play.misses[k];
    return text.str();
}

// An empty pattern takes every id. Otherwise a match anywhere in the id is enough: "12" also takes
// "a123" unless the pattern is anchored with ^ and $. A malformed pattern throws here, so
// ParseOptions tries it first.
bool Matches(const std::string& pattern, const std::string& id) { return pattern.empty() || std::regex_search(id, std::regex(pattern)); }

}  // namespace

// Each catalogue entry gets one first-round play, at mission or stage 1. The shuffle uses m_random
// before Draw does, so a catalogue of another size also shifts the random plays that follow. A
// replay therefore needs the same --works pattern as well as the same seed.
Plan::Plan(const Catalogue& catalogue, uint64_t seed) : m_catalogue(catalogue), m_seed(seed), m_random(seed) {
    for (const Catalogue::Work& work : catalogue.works) m_firstRound.push_back({PlayKind::Work, work.row->workId, 1, kFirstRoundMisses});
    for (const std::string& theme : catalogue.themes) m_firstRound.push_back({PlayKind::ThemeStage, theme, 1, kFirstRoundMisses});
    for (const std::string& level : catalogue.testLevels) m_firstRound.push_back({PlayKind::TestLevel, level, 1, kFirstRoundMisses});
    // Fisher-Yates on the run's own source: the standard shuffle differs between libraries.
    for (size_t k = m_firstRound.size(); k > 1; --k) std::swap(m_firstRound[k - 1], m_firstRound[m_random.Below(static_cast<uint32_t>(k))]);
}

// Picks over the three lists laid end to end, so a theme is as likely as a work or a level. With 5
// works, 3 themes and 2 levels, picks 0-4 are works, 5-7 themes and 8-9 levels; pick 9 is level 9
// - 5 - 3 = 1. The order of the draws (item, mission or stage count, then misses) is part of what
// a seed stands for: adding or moving one changes every later random play. The catalogue must not
// be empty, which Run checks beforehand.
Play Plan::Draw() {
    const size_t works = m_catalogue.works.size(), themes = m_catalogue.themes.size();
    const size_t total = works + themes + m_catalogue.testLevels.size();
    const size_t pick = m_random.Below(static_cast<uint32_t>(total));
    Play play;
    if (pick < works) {
        const Catalogue::Work& work = m_catalogue.works[pick];
        play = {PlayKind::Work, work.row->workId, 1 + static_cast<int>(m_random.Below(static_cast<uint32_t>(work.missions)))};
    } else if (pick < works + themes) {
        // A new child's stages one after another.
        play = {PlayKind::ThemeStage, m_catalogue.themes[pick - works], 1 + static_cast<int>(m_random.Below(kThemeStagesAtMost))};
    } else {
        play = {PlayKind::TestLevel, m_catalogue.testLevels[pick - works - themes], 1};
    }
    // Mostly right at once, sometimes a wrong answer first. Never two: a second wrong character turns a
    // handwriting task into its stroke-order lesson, which the finders do not trace.
    for (int& misses : play.misses) misses = m_random.Below(3) == 0 ? 1 : 0;
    return play;
}

// Plays are made strictly in index order and kept. Asking for play 40 first makes 0 to 39, so
// --only and a shard get the same play 40 as a full run. The reference points into m_drawn, which
// a later call may extend, so it should not be held across one.
const Play& Plan::At(size_t index) {
    while (m_drawn.size() <= index) {
        const size_t next = m_drawn.size();
        Play play = next < m_firstRound.size() ? m_firstRound[next] : Draw();
        play.seed = Mix(m_seed, next);
        m_drawn.push_back(std::move(play));
    }
    return m_drawn[index];
}

const char* const kUsage =
    "usage: myproject-autoplay [--seed N] [--time-limit SECONDS] [--works PATTERN] [--device mouse|finger]\n"
    "                          [--size WIDTHxHEIGHT] [--shard K/N] [--only PLAY] [--plays N] [--list]\n"
    "Plays every shipped work (mission 1, then random missions), every theme (stage 1, then runs of up to\n"
    "ten stages) and every comprehension-test level headless with forced answers, in an order drawn from\n"
    "the seed. The first round is always played whole; --time-limit adds random plays until then. Exits 1\n"
    "on any failure. Each play's line gives the anonymous memory at its last task and after it ended.\n";

// Reads the arguments from left to right; a repeated option replaces the earlier value. The first
// bad argument fills error and ends the parse with nullopt, so no half-read options reach the
// caller. On success error is left as it was.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Base 0 takes decimal, hexadecimal and octal: "0x10" is 16 and "010" is 8. On failure the
    // target keeps its value and the caller's ok turns false.
    auto number = [&](const std::string& text, auto& into) {
        try {
            size_t used = 0;
            const unsigned long long value = std::stoull(text, &used, 0);
            // The length check refuses trailing text such as "12s". The sign check is needed
            // because stoull accepts "-1" and wraps it to a huge number. Empty text has already
            // thrown in stoull, so front() has a character to read.
            if (used != text.size() || text.front() == '-') return false;
            into = static_cast<std::remove_reference_t<decltype(into)>>(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--list") {
            options.listOnly = true;
            continue;
        }
        // Every option that takes a value has to be listed here as well as in the chain below; one
        // missing here is refused as unknown before the chain is reached.
        static const char* const kTaking[] = {"--seed", "--time-limit", "--works", "--device", "--size", "--shard", "--only", "--plays"};
        if (std::find(std::begin(kTaking), std::end(kTaking), arg) == std::end(kTaking)) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (k + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++k];
        bool ok = true;
        if (arg == "--seed") {
            uint64_t seed = 0;
            ok = number(value, seed);
            options.seed = seed;
        } else if (arg == "--time-limit") {
            try {
                size_t used = 0;
                options.timeLimitSeconds = std::stod(value, &used);
                // Zero is allowed: the run then ends with the first round.
                ok = used == value.size() && options.timeLimitSeconds >= 0;
            } catch (const std::exception&) {
                ok = false;
            }
        } else if (arg == "--works") {
            options.pattern = value;
            try {
                // Compiled only to refuse a malformed pattern here, with a proper message, before
                // Matches compiles it again for each id.
                std::regex check(value);
            } catch (const std::regex_error&) {
                ok = false;
            }
        } else if (arg == "--device") {
            ok = value == "mouse" || value == "finger";
            options.device.pointer = value == "finger" ? Platform::PointerDevice::Touch : Platform::PointerDevice::Mouse;
        } else if (arg == "--size") {
            const size_t x = value.find('x');
            ok = x != std::string::npos && number(value.substr(0, x), options.device.width) && number(value.substr(x + 1), options.device.height) &&
                 options.device.width > 0 && options.device.height > 0;
        } else if (arg == "--shard") {
            const size_t slash = value.find('/');
            // K counts from 0: a run split in four uses 0/4 to 3/4, and 4/4 is refused.
            ok = slash != std::string::npos && number(value.substr(0, slash), options.shard) && number(value.substr(slash + 1), options.shards) &&
                 options.shards > 0 && options.shard < options.shards;
        } else if (arg == "--only") {
            size_t only = 0;
            ok = number(value, only);
            options.only = only;
        } else if (arg == "--plays") {
            size_t plays = 0;
            ok = number(value, plays) && plays > 0;
            options.plays = plays;
        }
        if (!ok) {
            error = "bad value for " + arg + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

// The engine and resources declared here are gone when the function returns, before a play sets up
// its own. The catalogue's works point into rows, so rows has to outlive the catalogue and stay
// unchanged.
Catalogue ShippedCatalogue(const std::vector<PlayableWork>& rows, const std::string& pattern) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    Catalogue catalogue;
    std::map<std::string, int> missions;
    // A work's highest mission number becomes its mission count: rows 1, 3 and 2 give 3. A work
    // with no rows starts at 0 in the map and is raised to 1 below, so Draw has at least one
    // mission to pick from.
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) missions[row.WorkId()] = std::max(missions[row.WorkId()], row.MissionNumber());
    for (const PlayableWork& row : rows)
        if (Matches(pattern, row.workId)) catalogue.works.push_back({&row, std::max(1, missions[row.workId])});
    for (const ThemeWorkMaster& theme : ThemeWorkMasterTable::All())
        if (theme.IsEnable() && Matches(pattern, theme.ThemeWorkId())) catalogue.themes.push_back(theme.ThemeWorkId());
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        // The tests' own level is left out, as the test work is.
        if (!level.IsEnable() || level.ComprehensionTestId() == TestLevel::TEST_LEVEL_ID || !Matches(pattern, level.ComprehensionTestId())) continue;
        // The template is loaded only to see whether it exists. Enabled levels without one are not
        // played, but they are kept in their own list so that Run's first line can count them.
        const bool ships = Platform::Resources::Load<Platform::TemplateAsset>(level.TemplatePath()) != nullptr;
        (ships ? catalogue.testLevels : catalogue.testLevelsWithoutTemplate).push_back(level.ComprehensionTestId());
    }
    return catalogue;
}

namespace {

// The status starts as Failed, so an Outcome that nobody fills in counts against the run. Skipped
// means that the play could not be carried out with the finders or rows at hand; it does not
// change the exit code. The text holds the result for Ok and the reason for the other two.
struct Outcome {
    enum class Status { Ok, Failed, Skipped } status = Status::Failed;
    std::string text;
    // The most anonymous memory seen at the end of a mission's last task, with the work still open.
    int64_t playingKiB = 0;
};

// Read with the work still on screen: what it holds while a child plays it.
void NotePlaying(Outcome& outcome) { outcome.playingKiB = std::max(outcome.playingKiB, AnonymousKiB()); }

// The pointer is into rows, and null when the work has no row; callers turn null into an outcome
// of their own.
const PlayableWork* RowOf(const std::vector<PlayableWork>& rows, const std::string& workId) {
    for (const PlayableWork& row : rows)
        if (workId == row.workId) return &row;
    return nullptr;
}

// The tasks of the mission on screen, the misses first. A task that offers no wrong target takes the
// right one at once.
bool PlayTasks(WorkPlayerSupport::WorkPlayer& player, const WorkPlayerSupport::AnswerFinder& finder, const std::array<int, 5>& misses) {
    // The loop variable is a copy that hides the array's name, so setting it to 0 affects this
    // task alone. That happens only for a finder without an answer function whose wrong function
    // finds nothing under the task's root.
    for (int misses : misses) {
        if (misses > 0 && !finder.answer && finder.wrong && !finder.wrong(player.TaskRoot())) misses = 0;
        // The first task that fails ends the mission. PlayWork and PlayThemeStages do not look at
        // this result; they take the reason from player.Finish().
        if (!player.PlayTask(finder, misses)) return false;
    }
    return true;
}

// A finder offers a wrong answer only where the table plays one (the second task of mission 1); a task
// elsewhere without one says nothing about the work.
bool NoWrongAnswer(const std::string& failure) { return failure.starts_with("no wrong answer at ") || failure.starts_with("no wrong target at "); }

std::string Grade(const WorkPlayerSupport::PlayResult& result) {
    // A theme stage's play log is the map's own; the grade is seen only on a work's.
    return (result.workResult ? std::string(GradeName(*result.workResult)) + ", " : std::string()) + std::to_string(result.missCount) + " misses";
}

// Opens one mission directly, plays its tasks and judges what Finish reports. Finish is called
// even when Open fails, since the reason is read from its result.
Outcome PlayWork(const Play& play, const PlayableWork& row, const Options& options) {
    if (!row.finder) return {Outcome::Status::Failed, row.unanswered};
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    player.PlayAs(options.device);
    WorkPlayerSupport::PlayOptions playOptions;
    playOptions.sceneName = row.sceneName;
    const WorkPlayerSupport::AnswerFinder finder = row.finder();
    Outcome playing;
    if (player.Open(WorkId(play.id), MissionNumber(play.number), playOptions)) {
        PlayTasks(player, finder, play.misses);
        NotePlaying(playing);
    }
    const WorkPlayerSupport::PlayResult result = player.Finish();
    // Has to come before the general failure check: a missing wrong answer is also reported as a
    // failure text, and would otherwise count as failed instead of skipped.
    if (NoWrongAnswer(result.failure)) return {Outcome::Status::Skipped, "its finder has no wrong answer there: " + result.failure};
    if (!result.failure.empty()) return {Outcome::Status::Failed, result.failure};
    if (!result.workResult) return {Outcome::Status::Failed, "no grade was handed to the play log"};
    // Exactly one log is expected: 0 means that the result was lost, 2 that it was stored twice.
    if (result.storedPlayLogs != 1) return {Outcome::Status::Failed, std::to_string(result.storedPlayLogs) + " play logs stored instead of 1"};
    if (result.missionSelectLoads != 1) return {Outcome::Status::Failed, "the host did not go back to mission select"};
    return {Outcome::Status::Ok, Grade(result), playing.playingKiB};
}

// A level from its first question to the result screen, a question answered wrong where the play has a
// miss (the first five questions), every other one right: the scene keeps each result, the store the
// right ones as a new child's best, and the result screen marks each cell as it was answered.
Outcome PlayLevel(const Play& play, const Options& options) {
    const PlayableLevel* row = nullptr;
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == play.id) row = &level;
    if (!row) return {Outcome::Status::Failed, "no row"};
    if (!row->finder) return {Outcome::Status::Failed, row->unanswered};
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    player.PlayAs(options.device);
    std::vector<bool> rights;
    // Misses 0,1,0,0,0 become right, wrong, right, right, right.
    for (int misses : play.misses) rights.push_back(misses == 0);
    const WorkPlayerSupport::LevelResult result = player.Play(play.id, row->finder(), rights);
    if (NoWrongAnswer(result.failure)) return {Outcome::Status::Skipped, "its finder has no wrong answer there: " + result.failure};
    if (!result.failure.empty()) return {Outcome::Status::Failed, result.failure};
    const auto right = std::count(result.answered.begin(), result.answered.end(), ComprehensionTestAnswerResultType::CORRECT);
    if (result.storedCorrectCount != right)
        return {Outcome::Status::Failed, "the stored best is " + std::to_string(result.storedCorrectCount) + ", not the " + std::to_string(right) + " right answers"};
    // Compared cell by cell, since a correct total could still hide marks on the wrong cells.
    if (result.cellResults != result.answered) return {Outcome::Status::Failed, "the result screen's marks differ from the answers"};
    return {Outcome::Status::Ok, std::to_string(right) + " of " + std::to_string(result.answered.size()) + " right"};
}

using WorkPlayerSupport::OpenSealDialog;
using WorkPlayerSupport::StageMap;
using WorkPlayerSupport::StageMapUp;

std::string Cleared(int stages, const std::string& works) {
    return std::to_string(stages) + (stages == 1 ? " stage" : " stages") + " of " + works + " cleared and sealed";
}

// A new child's first stages of the theme in turn, each from the stage map to the seal on the cleared
// stage; the map turns the page after a page's tenth.
Outcome PlayThemeStages(const Play& play, const std::vector<PlayableWork>& rows, const Options& options) {
    // One player and one engine serve all the stages, so each stage starts from what the one
    // before it stored. The play count and progress checks below rely on that.
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    player.PlayAs(options.device);
    Platform::Engine& engine = player.Engine();
    WorkPlayerSupport::RegisterStageMap(engine);
    SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(nullptr, play.id, std::vector<std::shared_ptr<ThemeWorkStageData>>{}, true,
                                                                          nullptr, -1, false, false, std::nullopt, nullptr, std::vector<std::string>{}));
    std::string played;
    Outcome playing;
    for (int number = 1; number <= play.number; ++number) {
        // Stage numbers run on across pages, positions start again at 0 on each page of ten: stage
        // 10 is position 9, stage 11 is position 0 of the next page.
        const size_t position = static_cast<size_t>((number - 1) % 10);
        // Gives the stage only once the map really shows it, and null until then. The number has
        // to be compared too: stages 1 and 11 share position 0, so before the page turn the old
        // page would pass for the new one.
        auto stageOnMap = [&]() -> std::shared_ptr<ThemeWorkStageData> {
            if (!StageMapUp() || StageMap()->PageStages().size() <= position) return nullptr;
            const auto& stage = StageMap()->PageStages()[position];
            // A page turn's round window stands over the map until it has opened again.
            return stage->StageNumber() == number && !Platform::UITestInput::Find("PageTransition") ? stage : nullptr;
        };
        const std::string at = "stage " + std::to_string(number);
        // Achievements earned on a page's tenth stage show on the new page once it stands: the map
        // has to stay ready a second with none over it before the tap.
        int readyFrames = 0;
        // Counts frames in a row: a single frame without the stage, or with an achievement over
        // it, starts the count again from 0. The predicate changes readyFrames, so the count
        // stands for frames only if it is called once a frame.
        auto ready = [&] {
            readyFrames = stageOnMap() && !Platform::UITestInput::Find("AchievementUnlockEffect") ? readyFrames + 1 : 0;
            return readyFrames >= 60;
        };
        if (!WorkPlayerSupport::CloseAchievementsUntil(engine, ready, kFrames))
            return {Outcome::Status::Failed, at + ": the stage map did not show it"};
        const std::shared_ptr<ThemeWorkStageData> stage = stageOnMap();
        const std::string workId = stage->WorkId().Value();
        const PlayableWork* row = RowOf(rows, workId);
        // A missing row at the first stage skips the play, as nothing was tested. Later on, the
        // stages already cleared still count: if stage 3 of 5 has no row, the play is ok with "2
        // stages of ... cleared and sealed" and the reason it stopped.
        if (!row) {
            const std::string why = at + ": its work " + workId + " cannot be played yet";
            if (number == 1) return {Outcome::Status::Skipped, why};
            return {Outcome::Status::Ok, Cleared(number - 1, played) + "; " + why};
        }
        if (played.find(workId) == std::string::npos) played += (played.empty() ? "" : ", ") + workId;
        const std::string stageText = at + " (" + workId + " mission " + std::to_string(stage->MissionNumber()) + ")";
        if (!row->finder) return {Outcome::Status::Failed, stageText + ": " + row->unanswered};
        WorkPlayerSupport::PlayOptions playOptions;
        playOptions.sceneName = row->sceneName;
        // The tap below makes the map open the work itself, so the host scene has to be registered
        // before it. Attach then joins the work that the map started, where PlayWork would call
        // Open.
        player.RegisterHostScene(playOptions);
        Platform::UITestInput::Tap("Canvas/Map/Viewport/Content/Stage" + std::to_string(position) + "/Locked");
        if (player.Attach(stage->WorkId(), MissionNumber(stage->MissionNumber()), [] { return StageMap() != nullptr; }, playOptions)) {
            PlayTasks(player, row->finder(), play.misses);
            NotePlaying(playing);
        }
        const WorkPlayerSupport::PlayResult result = player.Finish();
        if (NoWrongAnswer(result.failure)) return {Outcome::Status::Skipped, stageText + ": its finder has no wrong answer there: " + result.failure};
        if (!result.failure.empty()) return {Outcome::Status::Failed, stageText + ": " + result.failure};
        // Each stage adds one play to the same child's day, so after stage 3 the count has to be
        // 3. Any other count means that a clear was lost or stored more than once.
        if (result.storedPlayCount != number) return {Outcome::Status::Failed, stageText + ": today's play count is " + std::to_string(result.storedPlayCount)};
        if (!engine.RunUntil([] { return OpenSealDialog() && !TapBlocker::IsBlock(); }, kFrames))
            return {Outcome::Status::Failed, stageText + ": no seal choice after the clear"};
        engine.Step(60);
        Platform::UITestInput::Tap(OpenSealDialog()->Buttons()[0].Get()->GetNode());
        // An earned achievement shows over the map until the child closes it. The map reads the stage
        // back from the store; after a page's tenth it has turned the page, and the progress tells.
        int frame = 0;
        auto stored = [&] {
            // A page's tenth stage ends in the full-screen stamp, which waits for the child's tap.
            Platform::Node* stamp = Platform::UITestInput::Find("Canvas/StampEffect/Center/Button");
            // The counter moves only in frames where the stamp is up and taps are not blocked,
            // because && stops before ++frame otherwise. A tap therefore goes out at every 30th
            // such frame, not in each one, until the stamp has gone.
            if (stamp && stamp->ActiveInHierarchy() && !TapBlocker::IsBlock() && ++frame % 30 == 0) Platform::UITestInput::Tap(stamp);
            if (!StageMapUp() || StageMap()->ThemeWork()->Progress() < number) return false;
            // Progress alone is not enough while the page still shows the stage: it must also be
            // completed and carry a seal. After stage 10 the page shows 11 onwards, no entry
            // matches, and the loop falls through to true on the progress alone.
            for (const auto& shown : StageMap()->PageStages())
                if (shown->StageNumber() == number) return shown->SealId() > 0 && shown->IsCompleted();
            return true;
        };
        const bool sealed = WorkPlayerSupport::CloseAchievementsUntil(engine, stored, kFrames);
        if (!sealed) return {Outcome::Status::Failed, stageText + ": the stage was not stored cleared with its seal"};
    }
    return {Outcome::Status::Ok, Cleared(play.number, played), playing.playingKiB};
}

// Seeding both sources for each play, not once for the run, lets a play repeated alone draw the
// same values as in the full run. An exception ends only the play that threw it: it becomes a
// failed Outcome and Run goes on to the next.
Outcome PlayOne(const Play& play, const std::vector<PlayableWork>& rows, const Options& options) {
    // The app's own draws start from the play's seed.
    Sorvel::EngineRandom::InitState(static_cast<int>(play.seed));
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(play.seed);
    try {
        switch (play.kind) {
            case PlayKind::Work:
                if (const PlayableWork* row = RowOf(rows, play.id)) return PlayWork(play, *row, options);
                return {Outcome::Status::Failed, "no row"};
            case PlayKind::ThemeStage: return PlayThemeStages(play, rows, options);
            case PlayKind::TestLevel: return PlayLevel(play, options);
        }
    } catch (const std::exception& e) {
        return {Outcome::Status::Failed, std::string("exception: ") + e.what()};
    }
    // Reached only by a kind that no case handles; the default Outcome is Failed.
    return {};
}

// Written by the crash handler; prepared before each play, since the handler may not allocate.
char g_crashLine[1024];

// Writes the line that Run prepared, using no formatting or allocation, since the heap may be
// damaged at this point. Restoring the default action and raising the signal again makes the
// process still die by that signal, so whoever started it sees a crash and not a normal exit.
void OnCrash(int signal) {
    const ssize_t ignored = ::write(STDERR_FILENO, g_crashLine, ::strnlen(g_crashLine, sizeof(g_crashLine)));
    (void)ignored;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Holds what decides the content of a play: seed, pattern, device and screen size. Shard, time
// limit and play count are left out because they only choose which indexes run, not what an index
// means. The quotes keep the shell from expanding the pattern's special characters.
std::string ReplayCommand(uint64_t seed, const Options& options, std::optional<size_t> only) {
    std::ostringstream text;
    text << "myproject-autoplay --seed " << seed;
    if (!options.pattern.empty()) text << " --works '" << options.pattern << "'";
    text << " --device " << (options.device.pointer == Platform::PointerDevice::Touch ? "finger" : "mouse") << " --size " << options.device.width << "x"
         << options.device.height;
    if (only) text << " --only " << *only;
    return text.str();
}

}  // namespace

// Reads the process's own status as Linux provides it. The 8 skips "RssAnon:", and strtoll passes
// over the blanks and stops at the unit, so "RssAnon:   51200 kB" gives 51200. Without the file or
// the line the result is 0.
int64_t AnonymousKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::strtoll(line.c_str() + 8, nullptr, 10);
    return 0;
}

// Returns 1 when a play failed or nothing matched, otherwise 0; skipped plays leave it at 0. A
// seed chosen here is printed in the first line, so a run started without --seed can be repeated
// too.
int Run(const Options& options, const std::vector<PlayableWork>& rows, std::ostream& out) {
    const uint64_t seed = options.seed ? *options.seed : Sorvel::SequenceRandom::FreshSeed() >> 16;
    Platform::Log::SetEcho(false);
    const Catalogue catalogue = ShippedCatalogue(rows, options.pattern);
    Plan plan(catalogue, seed);
    out << "autoplay: seed " << seed << ", " << catalogue.works.size() << " works, " << catalogue.themes.size() << " themes, "
        << catalogue.testLevels.size() << " test levels (" << catalogue.testLevelsWithoutTemplate.size()
        << " more ship without a question template), first round " << plan.FirstRoundSize() << " plays; replay with: "
        << ReplayCommand(seed, options, std::nullopt) << std::endl;
    if (plan.FirstRoundSize() == 0) {
        out << "autoplay: nothing to play" << (options.pattern.empty() ? "" : " matches " + options.pattern) << std::endl;
        return 1;
    }
    // Lists the first round only, as the random plays after it have no end of their own.
    if (options.listOnly) {
        for (size_t index = 0; index < plan.FirstRoundSize(); ++index) out << "play " << index << " " << Describe(plan.At(index)) << std::endl;
        return 0;
    }
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int played = 0, skipped = 0;
    std::vector<size_t> failed;
    // Anonymous memory at each played work's last task, and after each play (the low point between two).
    std::vector<int64_t> playingKiB, afterKiB;
    // Rounds to the nearest MiB: 1535 KiB gives 1 and 1536 gives 2.
    auto mib = [](int64_t kib) { return std::to_string((kib + 512) / 1024) + " MiB"; };
    for (size_t index = options.only.value_or(0);; ++index) {
        // With --only the loop handles that one index. Otherwise the limit applies only past the
        // first round: with 20 first-round plays and a limit of 600 s, play 19 still runs at 700
        // s, but play 20 does not. The time is looked at between plays, so the last one may run
        // past the limit.
        if (options.only ? index != *options.only : index >= plan.FirstRoundSize() && elapsed() >= options.timeLimitSeconds) break;
        // Counts the plays this process has run, skipped and failed ones included, and not the
        // indexes left to other shards.
        if (options.plays && static_cast<size_t>(played) >= *options.plays) break;
        // Shard 1/3 takes plays 1, 4, 7 and so on. With --only the shard is ignored, so any play
        // can be repeated in any process.
        if (!options.only && static_cast<int>(index % static_cast<size_t>(options.shards)) != options.shard) continue;
        const Play& play = plan.At(index);
        // Has to be written before PlayOne, as the handler can only print what is already here.
        // snprintf cuts a line that is too long and still ends it with a null.
        std::snprintf(g_crashLine, sizeof(g_crashLine), "play %zu %s seed %llu: CRASHED; replay with: %s\n", index, Describe(play).c_str(),
                      static_cast<unsigned long long>(seed), ReplayCommand(seed, options, index).c_str());
        const double began = elapsed();
        const Outcome outcome = PlayOne(play, rows, options);
        // The play's engine is gone: with the free pages handed back as the app does at each screen
        // (Resources::UnloadUnusedAssets), what is left is what stays held from one play to the next.
        Platform::Resources::UnloadUnusedAssets();
        const int64_t after = AnonymousKiB();
        afterKiB.push_back(after);
        // Levels do not record this value, and neither do plays that end early as failed or
        // skipped. Their 0 is kept out, or it would pull the median down.
        if (outcome.playingKiB > 0) playingKiB.push_back(outcome.playingKiB);
        char took[32];
        std::snprintf(took, sizeof(took), "%.1f s", elapsed() - began);
        ++played;
        out << "play " << index << " " << Describe(play) << " seed " << seed << ": ";
        switch (outcome.status) {
            case Outcome::Status::Ok:
                out << "ok, " << outcome.text << " (" << took << ", anon " << mib(outcome.playingKiB) << " playing, " << mib(after) << " after)";
                break;
            case Outcome::Status::Skipped:
                ++skipped;
                out << "skipped, " << outcome.text;
                break;
            case Outcome::Status::Failed:
                failed.push_back(index);
                out << "FAILED, " << outcome.text << "; replay with: " << ReplayCommand(seed, options, index);
                break;
        }
        out << std::endl;
        if (options.only) break;
    }
    // From here on g_crashLine would name a play that is already over, so the default actions come
    // back before the summary.
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, SIG_DFL);
    Platform::Log::SetEcho(true);
    out << "autoplay: seed " << seed << ", " << played << (played == 1 ? " play in " : " plays in ") << static_cast<int>(elapsed()) << " s, " << skipped << " skipped, "
        << failed.size() << " failed" << std::endl;
    if (!afterKiB.empty()) {
        std::vector<int64_t> sorted = playingKiB;
        std::sort(sorted.begin(), sorted.end());
        out << "autoplay: anonymous memory";
        // With an even count this takes the upper of the two middle values: of 4, the third
        // smallest. Only the copy is sorted; afterKiB stays in play order, so that first against
        // last shows whether memory grew over the run.
        if (!sorted.empty()) out << " playing: median " << mib(sorted[sorted.size() / 2]) << ", most " << mib(sorted.back()) << ";";
        out << " after a play: first " << mib(afterKiB.front()) << ", last " << mib(afterKiB.back()) << ", lowest "
            << mib(*std::min_element(afterKiB.begin(), afterKiB.end())) << std::endl;
    }
    if (failed.empty()) return 0;
    // The indexes that follow are a choice, not one command: --only takes a single number.
    out << "autoplay: FAILED; replay the run with: " << ReplayCommand(seed, options, std::nullopt) << ", or one play with --only";
    for (size_t index : failed) out << " " << index;
    out << std::endl;
    return 1;
}

}  // namespace MyProject::AutoPlay

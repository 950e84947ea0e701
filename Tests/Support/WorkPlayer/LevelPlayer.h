#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::WorkPlayerSupport {

// What a played level left behind.
struct LevelResult {
    // The test scene's result of each asked question, in order.
    std::vector<ComprehensionTestAnswerResultType> answered;
    // The child's best count for the level, read back from the store after the run (-1: never stored).
    int storedCorrectCount = -1;
    // The result screen's cells, one per answered question, with the result each shows.
    std::vector<ComprehensionTestAnswerResultType> cellResults;
    // Those cells' nodes, alive while the result screen is.
    std::vector<Platform::Node*> cellNodes;
    // Why the play stopped early; empty when the result screen came up.
    std::string failure;
};

// Plays a comprehension-test level headless as the work player plays a work, on its engine, store and
// data folder: the level starts through the level select's own action with the real test and result
// scene files, every question is answered once by the finder (right or wrong), and the result screen and
// the store are read back. A question is ready once the scene has played it in, moved it on screen and
// freed taps; the finder gets it as its task root.
class LevelPlayer {
public:
    explicit LevelPlayer(const std::vector<TestWorkContent>& contents);
    // Over the stores in storeFolder, which outlive the player (a restart reads them).
    LevelPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder);
    ~LevelPlayer();
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    // The screen and the device whose SDL events carry every touch (WorkPlayer::PlayAs). Before Open.
    void PlayAs(const WorkPlayer::Device& device) { m_player.PlayAs(device); }

    // Starts the level for the current child; false (with failure set) unless its first question is up.
    bool Open(const std::string& levelId);
    // For a level a menu starts itself (the level select's start button): call straight after the tap;
    // waits for its first question, as Open does.
    bool Attach(const std::string& levelId);
    // Answers the current question right or wrong and waits for the next one (or the result screen
    // after the last); false, with failure set, when an answer is missing or the scene stalls.
    bool PlayQuestion(const AnswerFinder& finder, bool isRight);
    // Waits for the result screen and reads it and the store.
    LevelResult Finish();
    // Open, every question (rights[k] for question k, right past the list's end), Finish.
    LevelResult Play(const std::string& levelId, const AnswerFinder& finder, const std::vector<bool>& rights);

    // The level's number of questions, once open.
    int QuestionCount() const;
    // Index of the question on screen (0 first).
    int QuestionIndex() const;
    // The root of the question on screen (the instance of the level's template), or nullptr.
    Platform::Node* QuestionRoot() const;
    bool IsQuestionReady(int index) const;

    WorkPlayer& Player() { return m_player; }
    Platform::Engine& Engine() { return m_player.Engine(); }
    const std::string& Failure() const { return m_failure; }

private:
    struct State;
    bool StepUntil(const std::function<bool()>& done, const std::string& what);
    WorkPlayer m_player;
    std::unique_ptr<State> m_state;
    std::string m_failure;
};

}  // namespace MyProject::WorkPlayerSupport

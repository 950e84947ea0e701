#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"

namespace MyProject::Monkey {

// What a random child does next. Points are in screen pixels; a live target (a node that takes taps,
// drags or drops at the moment the action is made) is chosen by a fraction of the list of such nodes,
// so the script itself depends on the seed alone.
enum class ActionKind {
    Tap,             // down and up at a random point
    TapLive,         // on a live button
    LongPress,       // held at a point, or on a live button when onLive
    Drag,            // between two random points
    DragLive,        // from a live draggable node to a point, or onto a drop target when onLive
    Writing,         // several strokes of a random walk
    WritingWithDot,  // the strokes and then a one-point dot, as a child writes "1." or "i"
    OnePointStroke,  // down, one move and up at the same point
    Dot,             // down and up at one point, no move
    TwoSamePoints,   // a stroke of two identical points
    ManySamePoints,  // a stroke of a hundred identical points
    FastStroke,      // across the screen in two points
    LongStroke,      // hundreds of points
    EdgePress,       // a press held on the screen's edge or corner
    Back,            // the header's back button, then taps while the screen fades
    TapsDuringFade,  // taps spread over the frames of a change of task or scene
    TwoFingers,      // a drag with one finger while another taps
    Wait,            // no touch for a while
};

struct Action {
    ActionKind kind = ActionKind::Wait;
    // Taps, presses, drag ends and strokes: one list of points per stroke or finger.
    std::vector<std::vector<glm::vec2>> strokes;
    // Which live node (fraction of the list) and, for a drag, which drop target.
    float pick = 0.0f;
    float pick2 = 0.0f;
    bool onLive = false;
    // How long a press is held, a drag takes, the taps are spread over or the wait lasts.
    int frames = 1;
};

// The stream of actions of one work: the same seed and screen give the same actions.
class Script {
public:
    Script(uint64_t seed, glm::vec2 screen);
    Action Next();

private:
    glm::vec2 Point();
    glm::vec2 EdgePoint();
    std::vector<glm::vec2> Walk(glm::vec2 origin, glm::vec2 box, int points);
    float Fraction();
    int Between(int low, int high);

    Sorvel::RandomSource m_random;
    glm::vec2 m_screen;
};

// Whether the child is stuck: taps refused for a minute of frames. Frames step far faster than the
// worker threads run (pictures decode and voices are made on the wall clock), so the frames of an
// action that ends with worker jobs still busy do not count, unless they stay busy for a minute of
// wall clock.
class StuckTaps {
public:
    static constexpr int kMinuteOfFrames = 3600;
    static constexpr double kWorkerPatienceSeconds = 60;

    // After each action: the frames it stepped, whether taps are refused now, whether worker jobs
    // are busy now, and the wall clock in seconds.
    void Add(int frames, bool blocked, bool workersBusy, double wallSeconds);
    bool IsStuck() const { return m_frames > kMinuteOfFrames; }

private:
    int m_frames = 0;
    double m_busySince = -1;  // the wall clock when the workers were first seen busy in this stretch
};

// A work's own seed from the run's seed and the work's id, so one work replays alone.
uint64_t WorkSeed(uint64_t seed, std::string_view workId);
const char* KindName(ActionKind kind);
// One line that names the action and every number in it.
std::string Describe(const Action& action);

}  // namespace MyProject::Monkey

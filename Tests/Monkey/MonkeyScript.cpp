/*
 * Turns a seed and a screen size into a repeatable stream of touch actions, and judges when
 * refused taps mean the run is stuck. Next rolls a kind from the weight table, then fills in
 * points and durations through small helpers that share one random source, so the number and order
 * of draws is part of what a seed means. WorkSeed derives the seed of one work and Describe prints
 * an action as one line. StuckTaps keeps its own counters and does not touch the script.
 */
#include "Tests/Monkey/MonkeyScript.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <glm/common.hpp>

namespace MyProject::Monkey {

namespace {

// How often each action comes, out of the sum. Taps on live buttons and drags from live pieces lead
// somewhere (a task answered, a dialog opened); the rest are what a small child does besides.
constexpr std::array<std::pair<ActionKind, int>, 18> kWeights{{
    {ActionKind::Tap, 12},
    {ActionKind::TapLive, 22},
    {ActionKind::LongPress, 5},
    {ActionKind::Drag, 7},
    {ActionKind::DragLive, 12},
    {ActionKind::Writing, 7},
    {ActionKind::WritingWithDot, 4},
    {ActionKind::OnePointStroke, 4},
    {ActionKind::Dot, 4},
    {ActionKind::TwoSamePoints, 3},
    {ActionKind::ManySamePoints, 2},
    {ActionKind::FastStroke, 3},
    {ActionKind::LongStroke, 2},
    {ActionKind::EdgePress, 3},
    {ActionKind::Back, 1},
    {ActionKind::TapsDuringFade, 3},
    {ActionKind::TwoFingers, 2},
    {ActionKind::Wait, 4},
}};

// The weights add up to 100, so each reads as a percentage. Next rolls below this sum, so changing
// a weight needs no other edit, but it changes which actions a seed gives.
constexpr int TotalWeight() {
    int total = 0;
    for (const auto& [kind, weight] : kWeights) total += weight;
    return total;
}

}  // namespace

Script::Script(uint64_t seed, glm::vec2 screen) : m_random(seed), m_screen(screen) {}

// Keeps the top 24 bits, as many as a float holds exactly, so the result can be 0 but never rounds
// up to 1.
float Script::Fraction() { return static_cast<float>(m_random.NextUInt32() >> 8) / static_cast<float>(1u << 24); }

// Both ends are included, so high must not be below low.
int Script::Between(int low, int high) { return low + static_cast<int>(m_random.Below(static_cast<uint32_t>(high - low + 1))); }

glm::vec2 Script::Point() { return {Fraction() * (m_screen.x - 1.0f), Fraction() * (m_screen.y - 1.0f)}; }

// Four of the six cases slide along one side of the screen; the other two give the corner at zero
// and the corner opposite.
glm::vec2 Script::EdgePoint() {
    const glm::vec2 last = m_screen - glm::vec2(1.0f);
    switch (m_random.Below(6)) {
        case 0: return {0.0f, Fraction() * last.y};
        case 1: return {last.x, Fraction() * last.y};
        case 2: return {Fraction() * last.x, 0.0f};
        case 3: return {Fraction() * last.x, last.y};
        case 4: return {0.0f, 0.0f};
        default: return last;
    }
}

// The count includes the origin. Each coordinate moves by at most an eighth of the box's longer
// side, so a 400 by 200 box gives steps of up to 50 pixels. Later points are clamped but the
// origin is not, so a caller that starts off the screen must clamp it itself.
std::vector<glm::vec2> Script::Walk(glm::vec2 origin, glm::vec2 box, int points) {
    std::vector<glm::vec2> walk{origin};
    const float step = std::max(box.x, box.y) / 8.0f;
    for (int k = 1; k < points; ++k) {
        glm::vec2 next = walk.back() + glm::vec2((Fraction() * 2.0f - 1.0f) * step, (Fraction() * 2.0f - 1.0f) * step);
        next = glm::clamp(next, glm::vec2(0.0f), m_screen - glm::vec2(1.0f));
        walk.push_back(next);
    }
    return walk;
}

Action Script::Next() {
    Action action;
    // Subtracts weights down the table: a roll of 35 becomes 23 after Tap and 1 after TapLive, and
    // 1 is below 5, so LongPress is chosen.
    int roll = static_cast<int>(m_random.Below(TotalWeight()));
    for (const auto& [kind, weight] : kWeights) {
        if (roll < weight) {
            action.kind = kind;
            break;
        }
        roll -= weight;
    }
    // These are drawn for every kind, even one that ignores them. Dropping or moving a draw shifts
    // the later ones and changes what a seed replays.
    action.pick = Fraction();
    action.pick2 = Fraction();
    action.onLive = m_random.Below(2) == 0;
    const glm::vec2 writingBox = m_screen * (0.1f + 0.3f * Fraction());
    switch (action.kind) {
        case ActionKind::Tap:
        case ActionKind::Dot:
        case ActionKind::OnePointStroke: action.strokes = {{Point()}}; break;
        // The button is chosen through pick, so there is no point to draw.
        case ActionKind::TapLive: break;
        case ActionKind::LongPress:
            action.strokes = {{Point()}};
            action.frames = Between(30, 150);
            break;
        case ActionKind::Drag:
            action.strokes = {{Point(), Point()}};
            action.frames = Between(1, 60);
            break;
        case ActionKind::DragLive:
            action.strokes = {{Point()}};
            action.frames = Between(4, 40);
            break;
        case ActionKind::Writing:
        case ActionKind::WritingWithDot: {
            const glm::vec2 origin = Point();
            const int strokes = Between(1, 5);
            // One fraction scales both axes, so strokes start on a diagonal. With origin 100,100
            // and a 200 by 100 box, starts lie between 100,100 and 200,150, and the dot goes to
            // 300,200.
            for (int k = 0; k < strokes; ++k) action.strokes.push_back(Walk(origin + Fraction() * writingBox * 0.5f, writingBox, Between(2, 30)));
            if (action.kind == ActionKind::WritingWithDot) action.strokes.push_back({origin + writingBox});
            // Stroke starts and the dot are offset from the origin and can pass the far edges of
            // the screen.
            for (auto& stroke : action.strokes)
                for (glm::vec2& p : stroke) p = glm::clamp(p, glm::vec2(0.0f), m_screen - glm::vec2(1.0f));
            break;
        }
        case ActionKind::TwoSamePoints: {
            const glm::vec2 p = Point();
            action.strokes = {{p, p}};
            break;
        }
        // Point is drawn once and copied, which is what makes the points identical.
        case ActionKind::ManySamePoints: action.strokes = {std::vector<glm::vec2>(100, Point())}; break;
        case ActionKind::FastStroke: action.strokes = {{EdgePoint(), EdgePoint()}}; break;
        case ActionKind::LongStroke: action.strokes = {Walk(Point(), m_screen * 0.5f, Between(200, 600))}; break;
        case ActionKind::EdgePress:
            action.strokes = {{EdgePoint()}};
            action.frames = Between(1, 60);
            break;
        case ActionKind::Back:
        case ActionKind::TapsDuringFade: {
            action.frames = Between(20, 90);
            const int taps = Between(3, 12);
            // Each tap is a stroke of its own, so the taps are not joined into a line.
            for (int k = 0; k < taps; ++k) action.strokes.push_back({Point()});
            break;
        }
        case ActionKind::TwoFingers:
            action.strokes = {{Point(), Point()}, {Point()}};
            action.frames = Between(10, 40);
            break;
        case ActionKind::Wait: action.frames = Between(1, 120); break;
    }
    return action;
}

uint64_t WorkSeed(uint64_t seed, std::string_view workId) {
    // FNV-1a: the same on every platform, unlike std::hash.
    uint64_t hash = 0xcbf29ce484222325ull;
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed and hash
    // differently there.
    for (const char c : workId) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    // The multiplier is odd, so for one work two different seeds never give the same result, even
    // though the product wraps.
    return hash ^ (seed * 0x9E3779B97F4A7C15ull);
}

const char* KindName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Tap: return "tap";
        case ActionKind::TapLive: return "tap-live";
        case ActionKind::LongPress: return "long-press";
        case ActionKind::Drag: return "drag";
        case ActionKind::DragLive: return "drag-live";
        case ActionKind::Writing: return "writing";
        case ActionKind::WritingWithDot: return "writing-with-dot";
        case ActionKind::OnePointStroke: return "one-point-stroke";
        case ActionKind::Dot: return "dot";
        case ActionKind::TwoSamePoints: return "two-same-points";
        case ActionKind::ManySamePoints: return "many-same-points";
        case ActionKind::FastStroke: return "fast-stroke";
        case ActionKind::LongStroke: return "long-stroke";
        case ActionKind::EdgePress: return "edge-press";
        case ActionKind::Back: return "back";
        case ActionKind::TapsDuringFade: return "taps-during-fade";
        case ActionKind::TwoFingers: return "two-fingers";
        case ActionKind::Wait: return "wait";
    }
    return "?";
}

// One accepted tap clears everything. Frames counted before a busy stretch are kept through it,
// and an idle moment restarts the workers' patience but not the frame count.
void StuckTaps::Add(int frames, bool blocked, bool workersBusy, double wallSeconds) {
    if (!blocked) {
        m_frames = 0;
        m_busySince = -1;
        return;
    }
    if (!workersBusy) {
        m_busySince = -1;
        m_frames += frames;
        return;
    }
    if (m_busySince < 0) m_busySince = wallSeconds;
    // If the workers were first seen busy at 100 seconds, frames are ignored at 159 and counted
    // from 160 on.
    if (wallSeconds - m_busySince >= kWorkerPatienceSeconds) m_frames += frames;
}

std::string Describe(const Action& action) {
    std::string line = KindName(action.kind);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " pick %.6f %.6f%s frames %d", action.pick, action.pick2, action.onLive ? " live" : "", action.frames);
    line += buffer;
    for (const auto& stroke : action.strokes) {
        line += " [";
        for (const glm::vec2& p : stroke) {
            std::snprintf(buffer, sizeof buffer, " %.2f,%.2f", p.x, p.y);
            line += buffer;
        }
        line += " ]";
    }
    return line;
}

}  // namespace MyProject::Monkey

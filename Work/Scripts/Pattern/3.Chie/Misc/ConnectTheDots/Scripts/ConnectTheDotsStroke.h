#pragma once
#include <optional>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsProgress.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerHit.h"

namespace MyProject::ConnectTheDots {

class MarkerDataAsset;

// One task's drawing without a screen: where the finger's line runs, which lines are fixed and what each
// touch reached or missed. The screen turns the events into voices, pulses and badges.
class ConnectTheDotsStroke {
public:
    struct Event {
        ConnectTheDotsProgress::Outcome outcome = ConnectTheDotsProgress::Outcome::NONE;
        int number = 0;
        bool operator==(const Event&) const = default;
    };
    struct Segment {
        glm::vec2 start{0.0f, 0.0f};
        glm::vec2 end{0.0f, 0.0f};
    };

    // Points are in the marker group's local space, as the file's dot positions are; radiusScale is the
    // size there of one unit of a marker's hit circle (the marker template's scale). Marker 2 starts with
    // the larger hit radius.
    explicit ConnectTheDotsStroke(const MarkerDataAsset& data, float radiusScale = 1.0f);

    // A finger down anywhere; ignored while another is drawing or after the clear. The line starts at the
    // last dot reached (before the first, at the finger: nothing shows).
    std::optional<Event> Start(glm::vec2 point);
    std::optional<Event> Move(glm::vec2 point);
    // The finger's line goes; the fixed ones stay (after the clear nothing goes).
    void End();
    // Automatic play: joins up to maxDots further dots in order, with no finger.
    std::vector<Event> AutoPlay(int maxDots = 64);

    bool IsDrawing() const { return m_isDrawing; }
    bool IsClear() const { return m_progress.IsClear(); }
    int CurrentNumber() const { return m_progress.CurrentNumber(); }
    glm::vec2 Position(int number) const;
    // In hit-circle units.
    float HitRadius(int number) const;
    // Lines between reached dots, in the order drawn; the first is a point on dot 1.
    const std::vector<Segment>& FixedLines() const { return m_fixed; }
    const std::optional<Segment>& FingerLine() const { return m_finger; }
    // The closing line of a closed figure: from the cap dot to dot N; none for an open one.
    std::optional<Segment> CapLine() const;

private:
    MarkerHitCircle* Circle(int number);
    // Platform::ArgumentOutOfRangeException naming the number when no dot has it.
    const MarkerHitCircle& Find(int number) const;
    std::optional<Event> Reach(int number);

    ConnectTheDotsProgress m_progress;
    std::vector<MarkerHitCircle> m_circles;
    float m_radiusScale;
    std::optional<int> m_capStart;
    std::vector<Segment> m_fixed;
    std::optional<Segment> m_finger;
    bool m_isDrawing = false;
};

}  // namespace MyProject::ConnectTheDots

/*
 * Turns finger points into reached and missed dots, and keeps the lines that result. Start and
 * Move find the circle under the finger, m_progress judges its number, and Reach records an
 * accepted dot. AutoPlay feeds m_progress the next number directly but shares Reach, so both ways
 * leave the same fixed lines and hit circles.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsStroke.h"
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

using Outcome = ConnectTheDotsProgress::Outcome;

// The marker count serves as the last dot number, so the task can be cleared only when the dots
// are numbered 1 to Count without a gap.
ConnectTheDotsStroke::ConnectTheDotsStroke(const MarkerDataAsset& data, float radiusScale)
    : m_progress(data.Count()), m_radiusScale(radiusScale) {
    m_circles.reserve(data.Markers.size());
    for (const MarkerData& marker : data) {
        // Reach enlarges the dot after the one just reached, which never covers dot 2 while dot 1
        // is still waiting, so dot 2 gets its larger radius here.
        const float radius = marker.Number == 2 ? WorkConnectTheDotsUtils::NEXT_HIT_RADIUS : WorkConnectTheDotsUtils::HIT_RADIUS;
        m_circles.push_back({marker.Number, marker.Position, radius * radiusScale, true});
    }
    if (data.IsCap) m_capStart = data.CapStartNumber();
}

MarkerHitCircle* ConnectTheDotsStroke::Circle(int number) {
    for (MarkerHitCircle& circle : m_circles)
        if (circle.number == number) return &circle;
    return nullptr;
}

const MarkerHitCircle& ConnectTheDotsStroke::Find(int number) const {
    for (const MarkerHitCircle& circle : m_circles)
        if (circle.number == number) return circle;
    throw Platform::ArgumentOutOfRangeException("number: no dot numbered " + std::to_string(number));
}

glm::vec2 ConnectTheDotsStroke::Position(int number) const { return Find(number).center; }

// Stored radii are already multiplied by the scale, so dividing gives back hit-circle units.
float ConnectTheDotsStroke::HitRadius(int number) const { return Find(number).radius / m_radiusScale; }

std::optional<ConnectTheDotsStroke::Event> ConnectTheDotsStroke::Start(glm::vec2 point) {
    if (m_isDrawing || IsClear()) return std::nullopt;
    m_isDrawing = true;
    const glm::vec2 start = CurrentNumber() < 1 ? point : Position(CurrentNumber());
    m_finger = Segment{start, point};
    // The touch itself counts as a move, so putting the finger down on the next dot reaches it at
    // once.
    return Move(point);
}

std::optional<ConnectTheDotsStroke::Event> ConnectTheDotsStroke::Move(glm::vec2 point) {
    if (!m_isDrawing || IsClear()) return std::nullopt;
    const glm::vec2 start = CurrentNumber() >= 1 ? Position(CurrentNumber()) : point;
    m_finger = Segment{start, point};
    const std::optional<int> hit = FirstHit(m_circles, point);
    if (!hit) {
        // Leaving all dots forgets the last wrong one, so entering it again is a new miss.
        m_progress.Leave();
        return std::nullopt;
    }
    const Outcome outcome = m_progress.Enter(*hit);
    if (outcome == Outcome::MISS) return Event{Outcome::MISS, *hit};
    if (outcome != Outcome::REACHED) return std::nullopt;
    const std::optional<Event> reached = Reach(*hit);
    // The line runs on from the dot just reached, still under the finger.
    if (!IsClear()) m_finger = Segment{Position(*hit), point};
    return reached;
}

// Call it only after m_progress has accepted the number, because IsClear below depends on the
// updated count.
std::optional<ConnectTheDotsStroke::Event> ConnectTheDotsStroke::Reach(int number) {
    Circle(number)->enabled = false;
    // The last dot has no successor, so nothing is enlarged after it.
    if (MarkerHitCircle* next = Circle(number + 1)) next->radius = WorkConnectTheDotsUtils::NEXT_HIT_RADIUS * m_radiusScale;
    const glm::vec2 to = Position(number);
    // Dot 1 has no dot before it and adds a line of zero length, so after dots 1, 2 and 3 the list
    // holds 1-1, 1-2 and 2-3, one entry per reached dot.
    m_fixed.push_back(Segment{number == 1 ? to : Position(number - 1), to});
    if (IsClear()) m_finger.reset();
    return Event{Outcome::REACHED, number};
}

void ConnectTheDotsStroke::End() {
    if (!m_isDrawing) return;
    m_isDrawing = false;
    if (IsClear()) return;
    m_finger.reset();
    m_progress.Leave();
}

std::vector<ConnectTheDotsStroke::Event> ConnectTheDotsStroke::AutoPlay(int maxDots) {
    std::vector<Event> events;
    // maxDots limits this call, not the total: with 3 of 10 dots reached and a limit of 4, it
    // stops at dot 7.
    while (!IsClear() && static_cast<int>(events.size()) < maxDots) {
        const int next = CurrentNumber() + 1;
        if (m_progress.Enter(next) != Outcome::REACHED) break;
        events.push_back(*Reach(next));
    }
    if (IsClear()) m_finger.reset();
    return events;
}

std::optional<ConnectTheDotsStroke::Segment> ConnectTheDotsStroke::CapLine() const {
    if (!m_capStart) return std::nullopt;
    return Segment{Position(*m_capStart), Position(m_progress.LastNumber())};
}

}  // namespace MyProject::ConnectTheDots

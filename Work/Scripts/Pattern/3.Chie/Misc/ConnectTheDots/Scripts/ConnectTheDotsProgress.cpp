/*
 * Judges each dot the finger enters against the last one reached, and remembers the last wrong dot
 * so that a resting finger is not counted repeatedly.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsProgress.h"

namespace MyProject::ConnectTheDots {

ConnectTheDotsProgress::Outcome ConnectTheDotsProgress::Enter(int hitNumber) {
    if (IsClear() || hitNumber <= m_currentNumber) return Outcome::NONE;
    if (hitNumber != m_currentNumber + 1) {
        // With 2 reached, entering 5, 5, 6 gives MISS, NONE, MISS.
        if (hitNumber == m_lastEnteredNumber) return Outcome::NONE;
        m_lastEnteredNumber = hitNumber;
        return Outcome::MISS;
    }
    m_currentNumber = hitNumber;
    m_lastEnteredNumber = -1;
    return Outcome::REACHED;
}

}  // namespace MyProject::ConnectTheDots

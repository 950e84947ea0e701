#pragma once

namespace MyProject::ConnectTheDots {

// The rules of one task without a screen: the dots must be entered in order 1..N; entering a wrong dot
// is one miss until the finger leaves every dot; reached dots answer no hits.
class ConnectTheDotsProgress {
public:
    enum class Outcome { NONE, MISS, REACHED };

    explicit ConnectTheDotsProgress(int lastNumber) : m_lastNumber(lastNumber) {}

    // The finger is in the dot numbered hitNumber.
    Outcome Enter(int hitNumber);
    // The finger is in no dot, or was lifted.
    void Leave() { m_lastEnteredNumber = -1; }

    int CurrentNumber() const { return m_currentNumber; }
    int LastNumber() const { return m_lastNumber; }
    // The dot that takes the larger hit radius after the current one was reached; past N there is none.
    int NextNumber() const { return m_currentNumber + 1; }
    bool IsClear() const { return m_currentNumber >= m_lastNumber; }

private:
    int m_lastNumber;
    int m_currentNumber = 0;
    int m_lastEnteredNumber = -1;
};

}  // namespace MyProject::ConnectTheDots

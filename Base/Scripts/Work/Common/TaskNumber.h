#pragma once

namespace MyProject {

// A host's task counter: 1 to 5 while a mission runs, 6 once the fifth task has been answered.
class TaskNumber final {
public:
    static constexpr int LAST = 5;

    int Current() const { return m_current; }
    void SetCurrent(int value) { m_current = value; }
    bool IsFinish() const { return m_current > LAST; }
    void Increment() { ++m_current; }
    static constexpr bool IsValid(int number) { return number >= 1 && number <= LAST; }

private:
    int m_current = 1;
};

}  // namespace MyProject

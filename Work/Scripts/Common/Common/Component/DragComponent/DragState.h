#pragma once

namespace MyProject {

// The drag gate of one draggable: open from a press that passed until its release is handled. A
// drag belongs to the finger that started it; a second finger on the same piece is not its drag.
class DragState final {
public:
    // False while taps are blocked or a drag of this piece is already running.
    bool Start() { return Start(0); }
    bool Start(int pointerId);
    // True when a drag was running (and is now over).
    bool End();

    bool CanDrag() const { return m_canDrag; }
    void SetCanDrag(bool canDrag) { m_canDrag = canDrag; }
    // A drag runs and that pointer started it.
    bool IsHeldBy(int pointerId) const { return m_canDrag && pointerId == m_pointerId; }

private:
    bool m_canDrag = false;
    int m_pointerId = 0;
};

}  // namespace MyProject

#pragma once
#include <functional>
#include <utility>
#include "Base/Scripts/Work/Common/WorkMiss.h"

namespace TestSupport {

// The running engine's miss counter while it lives, as a work host is: it hears the misses of the
// widgets that judge a drop themselves (WorkMiss::Count). Make it after the engine.
class MissRecorder final : public MyProject::IWorkMissCounter {
public:
    explicit MissRecorder(std::function<void()> onMiss = {}) : m_onMiss(std::move(onMiss)) { MyProject::WorkMiss::Enter(*this); }
    ~MissRecorder() { MyProject::WorkMiss::Leave(*this); }
    MissRecorder(const MissRecorder&) = delete;
    MissRecorder& operator=(const MissRecorder&) = delete;

    void Miss() override {
        ++count;
        if (m_onMiss) m_onMiss();
    }

    int count = 0;

private:
    std::function<void()> m_onMiss;
};

}  // namespace TestSupport

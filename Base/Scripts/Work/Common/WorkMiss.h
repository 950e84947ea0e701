#pragma once
#include <utility>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// What counts a wrong answer: the work host, or a test's recorder.
class IWorkMissCounter {
public:
    // One miss for the work's result and nothing else: the work plays its own feedback. A miss after
    // the clear still counts, but the stored result was taken when the clear started.
    virtual void Miss() = 0;

protected:
    ~IWorkMissCounter() = default;
};

// The one road of a wrong answer. A controller calls its host's Miss(); a widget that judges a drop
// itself (a draggable card, a drag piece) has no host at hand and counts through Count(), which reaches
// the host running in this engine.
namespace WorkMiss {

// One miss on the counter of the running engine; nothing when none is set (a comprehension test, a
// board without a host).
void Count();
// The running engine's counter, or null.
IWorkMissCounter* Counter();
// The work host sets itself while it runs; Leave takes it out only while it is still the one set, and
// does nothing once the engine has gone.
void Enter(IWorkMissCounter& counter);
void Leave(IWorkMissCounter& counter);

// The voice an answer awaits before its miss or its right-answer steps: true when the owner (the
// task's controller) and every part given still stand once it ends. The child may leave the work
// while it plays, and the task, its parts and the host go with it; the answer must then end without
// touching them. Name the task before awaiting it in a condition (Platform/Tasks/README.md).
Platform::Task<bool> StandsAfterAsync(const Platform::Component* owner, Platform::Task<> voice,
                                      std::vector<const Platform::Component*> parts = {});

namespace detail {
template <class T>
Platform::Task<> Heard(Platform::Task<T> voice) {
    co_await std::move(voice);
}
}  // namespace detail

// A voice that tells its length or its handle: only its end matters here.
template <class T>
Platform::Task<bool> StandsAfterAsync(const Platform::Component* owner, Platform::Task<T> voice, std::vector<const Platform::Component*> parts = {}) {
    return StandsAfterAsync(owner, detail::Heard(std::move(voice)), std::move(parts));
}

}  // namespace WorkMiss
}  // namespace MyProject

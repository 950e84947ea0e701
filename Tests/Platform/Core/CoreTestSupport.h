#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"

namespace CoreTest {

// Lines such as "A.Awake" in the order the engine produced them.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Records every lifecycle call as "Name.Event"; a hook may act on any event (it may destroy the
// recorder, so nothing touches the recorder after the hook).
class Recorder : public Platform::Component {
public:
    using Hook = std::function<void(Recorder&, std::string_view event)>;
    Recorder(Journal& journal, std::string label, Hook hook = {})
        : m_journal(journal), m_label(std::move(label)), m_hook(std::move(hook)) {}

    const std::string& Label() const { return m_label; }
    void SetHook(Hook hook) { m_hook = std::move(hook); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(std::string_view event) {
        m_journal.Add(m_label + "." + std::string(event));
        if (m_hook) {
            Hook hook = m_hook;  // the hook may destroy this recorder
            hook(*this, event);
        }
    }
    Journal& m_journal;
    std::string m_label;
    Hook m_hook;
};

// Records only the non-update hooks; its type never enters the per-frame call lists.
class QuietRecorder : public Platform::Component {
public:
    QuietRecorder(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}
    void Awake() override { m_journal.Add(m_label + ".Awake"); }
    void OnEnable() override { m_journal.Add(m_label + ".OnEnable"); }
    void Start() override { m_journal.Add(m_label + ".Start"); }
    void OnDisable() override { m_journal.Add(m_label + ".OnDisable"); }
    void OnDestroy() override { m_journal.Add(m_label + ".OnDestroy"); }

private:
    Journal& m_journal;
    std::string m_label;
};

// Writes the frame phases into a journal ("Render", "EndOfFrame", ...) for the phases asked for.
class PhaseRecorder : public Platform::EngineSystem {
public:
    void Watch(Journal* journal, std::vector<Platform::FramePhase> phases) {
        m_journal = journal;
        m_phases = std::move(phases);
    }
    void OnPhase(Platform::FramePhase phase) override {
        if (!m_journal) return;
        for (auto p : m_phases)
            if (p == phase) m_journal->Add(Name(phase));
    }
    static const char* Name(Platform::FramePhase phase) {
        switch (phase) {
            case Platform::FramePhase::Input: return "Input";
            case Platform::FramePhase::Update: return "Update";
            case Platform::FramePhase::AfterUpdate: return "AfterUpdate";
            case Platform::FramePhase::Physics: return "Physics";
            case Platform::FramePhase::LateUpdate: return "LateUpdate";
            case Platform::FramePhase::Render: return "Render";
            case Platform::FramePhase::EndOfFrame: return "EndOfFrame";
        }
        return "?";
    }

private:
    Journal* m_journal = nullptr;
    std::vector<Platform::FramePhase> m_phases;
};

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    glm::vec3 d = glm::abs(actual - expected);
    if (d.x <= eps && d.y <= eps && d.z <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, judged by where it takes the axes (a quaternion dot is too blunt for small angles).
inline ::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b, float eps = 1e-4f) {
    for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        auto r = Near(glm::normalize(a) * axis, glm::normalize(b) * axis, eps);
        if (!r) return r << " for axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace CoreTest

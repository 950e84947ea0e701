#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace Platform {
class Component;
}

namespace MyProject {
class DragConnectComponent;
class DragConnectComponentLine;
class WorkParticle1PatternMaster;
}  // namespace MyProject

namespace MyProject::Particle3 {
class IPanel;
}

namespace MyProject::Particle {

// What the line works share: the sentence a panel carries and the judging of one drawn line.
namespace ParticleConnect {

// A panel's sentence: the words, the particle and, on the next line, the rest.
std::string Sentence(const WorkParticle1PatternMaster& row, const std::string& particle);

struct Lines {
    std::shared_ptr<Particle1Task> task;
    // Every panel of the screen, whose answer tweens a line resets.
    std::vector<Particle3::IPanel*> panels;
    int correctCount = 0;
    // The right lines that end the task.
    int totalCount = 1;
};

// The line input judges by the panels' sentences; each line that reaches an end dot is answered.
void Start(Platform::Component* controller, DragConnectComponent& connect, std::shared_ptr<Lines> lines);

// One line: the feedback, the end panel's voice, then a miss or, on the last right line, the next task.
Platform::Task<> AnswerAsync(Platform::Component* controller, std::shared_ptr<Lines> lines, Particle3::IPanel* startPanel, Particle3::IPanel* endPanel,
                             DragConnectComponentLine* line, bool isCorrect);

}  // namespace ParticleConnect

}  // namespace MyProject::Particle

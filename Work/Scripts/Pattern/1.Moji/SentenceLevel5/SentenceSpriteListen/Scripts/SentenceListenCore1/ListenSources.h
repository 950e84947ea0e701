#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::SentenceListenCore::SentenceListenCore1 {
struct ListenChoices;
}

// The sources of the listen core's rows, one per listening work: each draws the task's problem from
// the row's tables and makes the pictures, voices and sentence of the screen.
namespace MyProject::SentenceListenCore::SentenceListenCore1::ListenSources {

// The choices of the row's source (its "source" parameter) for the setup's task. A task or pattern
// row that is not there, a row naming a picture, verb or word that is not there, or a problem left
// without a wrong picture fails with InvalidOperationException naming the table and the row.
ListenChoices Build(const WorkMixPatternSetupData& setupData);

std::vector<std::string> Names();

}  // namespace MyProject::SentenceListenCore::SentenceListenCore1::ListenSources

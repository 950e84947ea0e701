#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class ILoadableSprite;
class WorkRowTables;
class WorkTaskPatternMaster;
}  // namespace MyProject

// The one-picture sentence choice: a picture, the sentence that tells of it and one that differs from
// it in the asked words, both with those words in red. A row's "source" names how its pattern table
// ("patterns") makes the two sentences of a drawn pattern row, so works of any table are rows of the
// one screen.
namespace MyProject::CorrectSentence {

struct Sentences {
    const ILoadableSprite* picture = nullptr;  // the drawn row, held by the row's tables
    std::string voiceFileName;                 // the right sentence read aloud
    std::string correct;
    std::string wrong;
};

class Source {
public:
    virtual ~Source() = default;
    // Every pattern the task rows name makes two different sentences; otherwise a MasterDataException
    // names the task table, the pattern table and the row, before any task is shown.
    virtual void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const = 0;
    // The sentences of that pattern id; wrong words a row holds several of are drawn anew each call.
    virtual Sentences Build(WorkRowTables& tables, int patternId) const = 0;
};

using Sources = std::map<std::string, std::shared_ptr<const Source>>;
// Every source by the name rows give it (CorrectSentenceSources.cpp).
const Sources& ShippedSources();
// KeyNotFoundException naming a name no source has.
const Source& FindSource(const std::string& name);
std::vector<std::string> SourceNames();

}  // namespace MyProject::CorrectSentence

#pragma once
#include <array>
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

// The two-picture sentence choice: two pictures, each with a sentence, only one of which reads right
// for its picture. A row's "source" names how its pattern table ("patterns") draws the second row and
// makes the two sentences from a drawn pattern row.
namespace MyProject::TwoPictureSentence {

struct Panel {
    const ILoadableSprite* picture = nullptr;  // a row held by the row's tables
    std::string sentence;
    std::string voiceFileName;  // read aloud when this panel is the right one
    bool isCorrect = false;
};

class Source {
public:
    virtual ~Source() = default;
    // Every pattern the task rows name can be shown; otherwise a MasterDataException names the task
    // table, the pattern table and the row, before any task is shown.
    virtual void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const = 0;
    // Panel 0 and panel 1 of that pattern id, the second row and the right panel drawn anew each call.
    virtual std::array<Panel, 2> Build(WorkRowTables& tables, int patternId) const = 0;
};

using Sources = std::map<std::string, std::shared_ptr<const Source>>;
// Every source by the name rows give it (TwoPictureSentenceSources.cpp).
const Sources& ShippedSources();
// KeyNotFoundException naming a name no source has.
const Source& FindSource(const std::string& name);
std::vector<std::string> SourceNames();

}  // namespace MyProject::TwoPictureSentence

#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::Kanji::KanjiCore {

// A core that puts the kanji of several words back under their pictures: word i is completed with
// kanjis[i] (the same kanji may come for every word, to review its readings). A driver holding its core
// as this runs whichever such core its template carries.
class IKanjiReadReview1Controller {
public:
    virtual ~IKanjiReadReview1Controller() = default;
    virtual Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<std::string> kanjis,
                                        std::vector<std::string> kanjiWords, int choiceCount) = 0;
};

}  // namespace MyProject::Kanji::KanjiCore

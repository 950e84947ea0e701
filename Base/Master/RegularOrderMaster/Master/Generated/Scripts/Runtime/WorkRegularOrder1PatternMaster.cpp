/*
 * Gathers the non-empty stages of a row in column order; gaps close up, so b, "", d gives two
 * entries.
 */
#include "Base/Master/RegularOrderMaster/Master/Generated/Scripts/Runtime/WorkRegularOrder1PatternMaster.h"

namespace MyProject {

void WorkRegularOrder1PatternMaster::Import() {
    a1.clear();
    for (const std::string* stage : {&b, &c, &d, &e, &f, &g, &h, &i})
        if (!stage->empty()) a1.push_back(*stage);
}

}  // namespace MyProject

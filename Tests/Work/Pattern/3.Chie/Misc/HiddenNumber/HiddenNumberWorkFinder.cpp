#include "Tests/Work/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberWorkFinder.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"

namespace MyProject::HiddenNumberWorkFinder {

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        Platform::Node* node = task ? task->Find("Name") : nullptr;
        auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
        if (!text) return -1;
        const auto rows = WorkWisdomHiddenNumber1PatternMaster::LoadTableObject("Master/work_wisdom_hidden_number_1_pattern");
        for (const WorkWisdomHiddenNumber1PatternMaster& row : *rows)
            if (row.CommonSpriteName() == text->text()) return row.Number();
        return -1;
    });
}

}  // namespace MyProject::HiddenNumberWorkFinder

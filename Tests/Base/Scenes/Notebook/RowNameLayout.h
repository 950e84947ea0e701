#pragma once
// The notebook lists' rows show a work's name between other parts of a card: every shipped work's name,
// set on the row's name, lies inside the card and clear of its neighbours.
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Support/ScreenBoxes.h"

namespace MyProject::NotebookTest {

inline void ExpectEveryWorkNameInside(WorkNameText& name, const TestSupport::ScreenBox& card,
                                      const std::vector<std::pair<std::string, TestSupport::ScreenBox>>& neighbours) {
    int names = 0;
    for (const WorkMaster& work : WorkMasterTable::All()) {
        name.Setup(work.WorkName());
        name.ForceMeshUpdate();
        const TestSupport::ScreenBox title = TestSupport::GlyphBox(name.GetNode());
        ASSERT_FALSE(title.IsEmpty()) << work.WorkId().Value();
        EXPECT_TRUE(card.Holds(title)) << work.WorkId().Value() << ": " << title << " leaves its card " << card;
        for (const auto& [what, box] : neighbours) EXPECT_FALSE(title.Overlaps(box)) << work.WorkId().Value() << ": " << title << " runs into the " << what << " " << box;
        ++names;
    }
    EXPECT_GT(names, 100);
}

}  // namespace MyProject::NotebookTest

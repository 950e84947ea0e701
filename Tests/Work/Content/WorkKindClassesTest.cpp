// Every shipped kind names its class, the controller the host hands its rows to in each template it
// plays, found as the playable-works table finds it. The rows' load reads no template, so the check runs
// here, where the works' component types are registered.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/PlayableWorks.h"

using namespace MyProject;

namespace {

// Kinds whose writer does not name their class yet: a whole rows file (no kind given) or one kind.
// Each stays here until its writer names it; one that holds by then fails, to be taken off.
struct Awaiting {
    const char* file;
    const char* kind;  // nullptr: every kind of the file
    const char* why;
};
const Awaiting kAwaiting[] = {
    {"Work/Rows/clock.json", nullptr, "the clock script writes its rows file itself"},
    {"Work/Rows/kinds.json", "KanjiGridMaze", "its mazes run nine controllers: one kind per controller"},
};

const Awaiting* AwaitingOf(const WorkKind& kind) {
    for (const Awaiting& a : kAwaiting)
        if (kind.source == a.file && (!a.kind || kind.name == a.kind)) return &a;
    return nullptr;
}

}  // namespace

TEST(ShippedWorkKinds, EachNamesTheControllerOfTheTemplatesItPlays) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const WorkRows& rows = WorkRows::Shipped();
    std::set<const Awaiting*> stillAwaiting;
    for (const WorkKindClassFault& fault : CheckClassesAgainstTemplates(rows, RootComponentsOf, IsWorkController)) {
        const Awaiting* awaiting = AwaitingOf(*rows.FindKind(fault.kind));
        if (awaiting) stillAwaiting.insert(awaiting);
        else ADD_FAILURE() << fault.what;
    }
    for (const Awaiting& a : kAwaiting)
        EXPECT_TRUE(stillAwaiting.contains(&a)) << a.file << (a.kind ? std::string(" kind ") + a.kind : std::string()) << " holds now (" << a.why
                                                << "): take it off the list";
}

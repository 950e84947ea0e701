// Every shipped kind names its class, the controller the host hands its rows to in each template it
// plays, found as the playable-works table finds it. The rows' load reads no template, so the check runs
// here, where the works' component types are registered.
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/PlayableWorks.h"

using namespace MyProject;

TEST(ShippedWorkKinds, EachNamesTheControllerOfTheTemplatesItPlays) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const WorkKindClassFault& fault : CheckClassesAgainstTemplates(WorkRows::Shipped(), RootComponentsOf, IsWorkController))
        ADD_FAILURE() << fault.what;
}

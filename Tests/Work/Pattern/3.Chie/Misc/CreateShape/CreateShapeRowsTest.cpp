// The enclosing-shape task rows are refused when read if a task could not be drawn or shown, and the
// message names the table, the row and its task id.
#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Master/Generated/Scripts/Runtime/WorkCreateShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/CreateShapeRows.h"

namespace MyProject::CreateShapeRows {
namespace {

using Floats = std::vector<float>;

// Each list defaults to one usable value, so a case spoils only the argument it passes; an
// explicit {} gives an empty list, not the default. The id is fixed at 7, which the expected
// message relies on.
WorkCreateShape1Master Task(ShapeType type, Floats x = {0}, Floats y = {0}, Floats angles = {0}, Floats scales = {1}) {
    return WorkCreateShape1Master(7, type, std::move(x), std::move(y), std::move(angles), std::move(scales));
}

TEST(CreateShapeRows, ABadTaskFailsTheLoadNamingItsTableRowAndTask) {
    // A named triangle picture, an unnamed square: a square task has nothing it can name in its title.
    const ShapeSpriteMaster triangle(1, ShapeType::TRIANGLE, "rice_ball", "おにぎり", Platform::Color{});
    const ShapeSpriteMaster square(2, ShapeType::SQUARE, "square_red", "", Platform::Color{});
    // Holds addresses of the two locals above, so they must stay alive for every Check below.
    const std::vector<const ShapeSpriteMaster*> pictures{&triangle, &square};
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case {
        std::string name;
        WorkCreateShape1Master task;
        // A fragment looked for in the exception text, not the whole text.
        std::string message;
    };
    // The bad number in {1, nan} and {1, 0} comes second, so a check of the first value alone
    // would miss it. The square task has usable lists and fails only for want of a picture.
    const std::vector<Case> cases{
        {"a circle", Task(ShapeType::CIRCLE), "shape type 1"},
        {"no x", Task(ShapeType::TRIANGLE, {}), "no X"},
        {"no y", Task(ShapeType::TRIANGLE, {0}, {}), "no Y"},
        {"no angle", Task(ShapeType::TRIANGLE, {0}, {0}, {}), "no Angles"},
        {"no scale", Task(ShapeType::TRIANGLE, {0}, {0}, {0}, {}), "no Scales"},
        {"a y that is not a number", Task(ShapeType::TRIANGLE, {0}, {1, nan}), "Y value that is not a number"},
        {"an infinite angle", Task(ShapeType::TRIANGLE, {0}, {0}, {INFINITY}), "Angles value that is not a number"},
        {"a zero scale", Task(ShapeType::TRIANGLE, {0}, {0}, {0}, {1, 0}), "scale of zero or below"},
        {"a negative scale", Task(ShapeType::TRIANGLE, {0}, {0}, {0}, {-1}), "scale of zero or below"},
        {"no named picture", Task(ShapeType::SQUARE), "no named picture"},
    };
    for (const auto& c : cases) {
        // The sound triangle task takes row 0, so the bad one must be reported as row 1, counted
        // from zero. Both share id 7, so only the row number tells them apart.
        const std::vector<WorkCreateShape1Master> tasks{Task(ShapeType::TRIANGLE), c.task};
        try {
            Check("work_create_shape_1", tasks, pictures);
            // Reached only when Check does not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const MasterDataException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("work_create_shape_1: row 1 (task id 7)"), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
        }
    }
    // Guards against a Check that refuses too much: negative places, several values per list and
    // fractional scales must pass.
    EXPECT_NO_THROW(Check("work_create_shape_1", {Task(ShapeType::TRIANGLE, {-3, 3}, {0}, {0, 45}, {0.8f, 1.2f})}, pictures));
}

}  // namespace
}  // namespace MyProject::CreateShapeRows

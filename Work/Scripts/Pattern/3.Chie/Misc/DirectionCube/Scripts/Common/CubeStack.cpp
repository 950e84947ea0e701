/*
 * Prepares and lays out a cube scene that is drawn into a texture shown on screen. StartTask picks
 * the stack, side and colours and returns them as a CubeTask, and Build turns that value into
 * cubes, floor tiles, an arrow and a camera angle. RevealAsync later swings the camera to the side
 * asked about. Grid layers run from the top down while scene height runs upwards, so Build flips
 * the layer index.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/CubeStack.h"
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1Master.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/RenderTextureTeardown.h"

namespace MyProject::DirectionCube::DirectionCube1 {

PLATFORM_REGISTER_COMPONENT(CubeStack, CubeStack);

namespace {

// Position i of n along an axis of step s, centred on 0.
float Centred(int i, int n, float s) { return static_cast<float>(i) * s - static_cast<float>(n - 1) / 2.0f * s; }

// The scene's lists are indexed by side, so a list that is not exactly one entry per side is
// refused before it is read.
template <class List>
const auto& PerSide(const List& list, DirectionType side, const char* name) {
    if (list.size() != static_cast<size_t>(DIRECTION_COUNT))
        throw Platform::InvalidOperationException(std::string("the cube scene needs one ") + name + " per side");
    return list[static_cast<size_t>(side)];
}

}  // namespace

CubeTask CubeStack::StartTask(const WorkMixPatternSetupData& setupData, const StackNeeds& needs) {
    m_renderTexture = Platform::RenderTexture::Create(RENDER_WIDTH, RENDER_HEIGHT, 24);
    m_renderTexture->Create();
    m_camera->SetTargetTexture(m_renderTexture);
    m_rawImage->SetTexture(m_renderTexture);

    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkDirectionCube1Master>("tasks");
    // The check covers the whole table, not just this task, so a bad stack shows up on the first
    // task and not when it happens to be drawn.
    tables.CheckOnce([&] { DirectionCubeStack::CheckTasks(tasks, row.TablePath("tasks"), needs); });
    const WorkDirectionCube1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));

    CubeTask shown{DirectionCubeStack::Load(UsedPatternIds::GetUnusedPatternId(*task)), false, DirectionType::FRONT, {}, {}, {}};
    // A stack that names its own sides overrides the task's list and also switches to the shorter
    // set of wrong views.
    shown.isOneDirection = !shown.stack.DirectionTypes().empty();
    shown.direction = DirectionCubeUtils::RandomDirectionType(shown.isOneDirection ? shown.stack.DirectionTypes() : task->DirectionTypes());
    m_camera->SetOrthographicSize(shown.stack.CameraSize());
    shown.grid = DirectionCubeUtils::MakeGridData(shown.stack);
    // Load has refused stacks with fewer layers than Height, so this can only trim, never add an
    // empty layer.
    shown.grid.Cells.resize(static_cast<size_t>(shown.stack.Height()));
    shown.trueView = DirectionCubeUtils::GetCorrectChoiceData(shown.direction, shown.grid, shown.stack.Width(), shown.stack.Height(),
                                                              shown.stack.Depth());
    // This is the highest cell value, so the list gets one colour for every value from 1 up to it,
    // even if a value in between goes unused.
    const int colorCount = DirectionCubeUtils::ColorCount(shown.grid);
    if (task->IsUsePuzzleColor())
        shown.colors = CommonSpriteColorTypeExtensionMethods::GetPuzzleColors(
            UsedColorTypes::UnusedElementsAtRandom(DirectionCubeUtils::PUZZLE_COLOR_TYPES, colorCount));
    else
        shown.colors = CommonSpriteColorTypeExtensionMethods::GetColors(
            UsedColorTypes::UnusedElementsAtRandom(DirectionCubeUtils::DEFAULT_COLOR_TYPES, colorCount));
    return shown;
}

// Expects the CubeTask from StartTask, whose grid holds Height layers of Width x Depth cells.
// Positions are centred on 0: three cells at spacing 1 lie at -1, 0 and 1.
void CubeStack::Build(const CubeTask& task) {
    const int width = task.stack.Width(), height = task.stack.Height(), depth = task.stack.Depth();
    const float s = DirectionCubeUtils::COLOR_CUBE_LAYOUT_SPACING;
    Platform::Node* cubeParent = m_colorCubeSource->GetNode()->Parent();
    m_cubes.clear();
    for (int y = 0; y < height; ++y)
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) {
                // Scene layer 0 is the bottom one, and the grid lists the top first: with height
                // 3, y 0 reads Cells[2]. Within a layer the cells go line by line, so x 1, z 2 at
                // width 3 is index 7.
                const int v = task.grid.Cells[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(z * width + x)];
                if (v <= 0) continue;
                ColorCube* cube = Platform::Instantiate(m_colorCubeSource.Get(), cubeParent);
                cube->GetNode()->SetActive(true);
                cube->GetNode()->SetLocalPosition({Centred(x, width, s), Centred(y, height, s), Centred(z, depth, -s)});
                // Cell values start at 1 because 0 means no cube; a value beyond the colour list
                // throws here.
                cube->Setup(task.colors.at(static_cast<size_t>(v - 1)));
                m_cubes.push_back(cube);
            }
    Platform::Node* floorParent = m_floorSource->Parent();
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) {
            Platform::Node* tile = Platform::Instantiate(m_floorSource.Get(), floorParent);
            tile->SetActive(true);
            // Tiles take the height of the bottom layer's centre at unit spacing, and every column
            // gets one, even where no cube stands.
            tile->SetLocalPosition({Centred(x, width, 1.0f), Centred(0, height, 1.0f), Centred(z, depth, -1.0f)});
        }

    glm::vec3 base = m_arrowBase->LocalPosition();
    // The same level as the floor tiles: height 3 gives -1.
    base.y = static_cast<float>(height - 1) * -0.5f;
    m_arrowBase->SetLocalPosition(base);
    // Fetched before the others are hidden, so a wrongly sized list throws with the arrows
    // unchanged.
    Platform::Node* arrow = PerSide(m_arrows, task.direction, "arrow").Get();
    for (const Platform::Ref<Platform::Node>& other : m_arrows)
        if (other) other->SetActive(false);
    arrow->SetActive(true);
    // Indexed by side in the order FRONT, BACK, LEFT, RIGHT; FRONT lies towards negative z.
    static constexpr glm::vec3 kAway[]{{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    const bool across = task.direction == DirectionType::FRONT || task.direction == DirectionType::BACK;
    // The arrow stands beyond the stack's edge along its own axis: for FRONT with depth 4 that is
    // 2 from the centre plus the side's distance.
    const float extent = static_cast<float>(across ? depth : width);
    arrow->SetLocalPosition(kAway[static_cast<int>(task.direction)] *
                            (extent / 2.0f + DirectionCubeUtils::ARROW_DISTANCES[static_cast<size_t>(task.direction)]));

    glm::vec3 euler = m_cameraAxis->LocalEulerAngles();
    // Only y is replaced; the pivot keeps the tilt set in the scene.
    euler.y = PerSide(m_cameraAxisAngles, task.direction, "camera angle");
    m_cameraAxis->SetLocalEulerAngles(euler);
}

// Completes when the one-second turn ends, so a caller can await it before going on. The tween is
// linked to this node because the scene may go while it is running.
Platform::Task<> CubeStack::RevealAsync(DirectionType direction) {
    co_await Platform::ToTask(Platform::DOLocalRotate(m_cameraAxis.Get(), DirectionCubeUtils::CAMERA_ROTATIONS[static_cast<size_t>(direction)],
                                                      1.0f, Platform::RotateMode::Fast)
                                  .SetEase(Platform::Ease::OutCubic)
                                  .SetLink(GetNode()));
}

void CubeStack::OnDestroy() {
    // Teardown needs the camera and picture to detach the texture, so the references are cleared
    // only afterwards.
    RenderTextureUtils::Teardown(m_camera, m_rawImage, m_renderTexture);
    m_camera = nullptr;
    m_rawImage = nullptr;
}

}  // namespace MyProject::DirectionCube::DirectionCube1

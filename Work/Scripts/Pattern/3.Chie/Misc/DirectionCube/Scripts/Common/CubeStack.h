#pragma once
#include <memory>
#include <vector>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1PatternMaster.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/RawImage.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/ColorCube.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeStack.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeUtils.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::DirectionCube::DirectionCube1 {

// What one task shows: its stack, the side it is asked from, the true view and the cubes' colours
// (cell value n in colour n - 1).
struct CubeTask {
    WorkDirectionCube1PatternMaster stack;
    bool isOneDirection = false;
    DirectionType direction = DirectionType::FRONT;
    GridData grid;
    ChoiceData trueView;
    std::vector<Platform::Color> colors;
};

// The stack scene both cube works share: the cubes on their floor, the arrow at the side asked about,
// the camera on its pivot drawing into a picture on the screen. The controller of the task calls
// StartTask, then Build; the render target, camera and picture are released when the scene goes.
class CubeStack final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int RENDER_WIDTH = 768;
    static constexpr int RENDER_HEIGHT = 512;

    // The render target, the rows of the task (checked against `needs` on the first task of the scene),
    // the side, the camera size, the true view and the colours.
    CubeTask StartTask(const WorkMixPatternSetupData& setupData, const StackNeeds& needs);
    // The cubes and floor tiles laid out around the centre, the arrow and the pivot's oblique start.
    void Build(const CubeTask& task);
    // Turns the pivot to look straight from the side asked about.
    Platform::Task<> RevealAsync(DirectionType direction);

    const std::vector<ColorCube*>& Cubes() const { return m_cubes; }
    Platform::Node* CameraAxis() const { return m_cameraAxis.Get(); }

    void OnDestroy() override;

private:
    Platform::Ref<Platform::RawImage> m_rawImage;
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<ColorCube> m_colorCubeSource;
    Platform::Ref<Platform::Node> m_floorSource;
    Platform::Ref<Platform::Node> m_arrowBase;
    std::vector<Platform::Ref<Platform::Node>> m_arrows;
    Platform::Ref<Platform::Node> m_cameraAxis;
    // The pivot's starting y angle per side.
    std::vector<float> m_cameraAxisAngles;

    std::shared_ptr<Platform::RenderTexture> m_renderTexture;
    std::vector<ColorCube*> m_cubes;

public:
    PLATFORM_FIELDS(CubeStack, m_rawImage, m_camera, m_colorCubeSource, m_floorSource, m_arrowBase, m_arrows, m_cameraAxis,
                    m_cameraAxisAngles)
};

}  // namespace MyProject::DirectionCube::DirectionCube1

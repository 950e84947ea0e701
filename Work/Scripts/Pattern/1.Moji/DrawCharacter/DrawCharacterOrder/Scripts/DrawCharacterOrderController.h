#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Work/Scripts/Common/DrawCharacterComponent/IDrawCharacterOrderController.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject {

// The stroke-order lesson of a handwriting canvas: the character traced stroke by stroke over the
// sheet beside its stroke-order picture, under a title that asks for the tracing. A character
// without a trace template has nothing to trace: the lesson is over as soon as it is set up.
class DrawCharacterOrderController final : public Sorvel::CacheableBehaviour, public IDrawCharacterOrderController {
public:
    Platform::Task<> SetupAsync(IWorkMixScene& workMixScene, const std::string& character, bool isKanji) override;
    Platform::Task<> Task() override;

    Platform::Ref<TraceCharacterSampleCore::TraceCharacterSampleCoreController> m_traceCharacterSampleCore;

private:
    Platform::TaskCompletionSource<void> m_traced;

public:
    PLATFORM_FIELDS(DrawCharacterOrderController, m_traceCharacterSampleCore)
};

}  // namespace MyProject

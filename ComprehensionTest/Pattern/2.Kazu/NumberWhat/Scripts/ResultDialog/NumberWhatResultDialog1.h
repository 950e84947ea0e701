#pragma once
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestNumberWhatMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberWhat1Masters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {
class WorkRow;
}

namespace MyProject::NumberWhat {

// A place as its level row words it: "{side}" and "{number}" in `format` replaced by the side's word and the
// number, both marked red.
std::string OrderText(const std::string& format, const std::string& side, int number);

// The row of pictures with a cursor on the asked one; a tapped picture shows and reads its place from the level's side,
// as the level row's "place" title says it ("{number}" the place, shown and read by its number voice).
class ResultDialog1 final : public Platform::Component {
public:
    // Returns at once; the dialog runs until the child closes it. The level row outlives the dialog (the shipped
    // rows live as long as the app).
    void Open(const WorkRow& levelRow, const ComprehensionTestNumberWhat1Master& row, int targetIndex, std::vector<const CommonSpriteMaster*> pictures);
    const std::vector<Platform::UI::Image*>& Pictures() const { return m_pictures; }

private:
    Platform::Task<> RunAsync(const WorkRow* levelRow, const ComprehensionTestNumberWhat1Master* row, int targetIndex,
                              std::vector<const CommonSpriteMaster*> pictures);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Node> m_scaleTransform;
    Platform::Ref<Platform::RectTransform> m_choiceCursorTransform;
    Platform::Ref<Platform::UI::Image> m_imageTransformSource;
    Platform::Ref<Platform::Text> m_orderText;
    float m_layoutSpacing = 0.0f;
    std::vector<Platform::UI::Image*> m_pictures;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_scaleTransform, m_choiceCursorTransform, m_imageTransformSource, m_orderText,
                    m_layoutSpacing)
};

}  // namespace MyProject::NumberWhat

/*
 * Declares the folder dialog and its two-step use: await OpenAsync for the chosen work, then call
 * CloseAsync if the scene stays. The opener can reach the grid through GridView to mark a work.
 */
#pragma once
#include <memory>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class PlayerData;
class WorkData;
class WorkFolderData;

// The works of one folder; answers with the work tapped, or none when dismissed. The answer leaves the
// dialog open: the opener leaves the scene or closes it.
class WorkFolderDialog final : public Sorvel::CacheableBehaviour {
public:
    // Throws ArgumentNullException for a null folder and OperationCanceledException if the dialog
    // is destroyed while opening, so a null answer only ever means it was dismissed.
    Platform::Task<const WorkData*> OpenAsync(std::shared_ptr<PlayerData> playerData, const WorkFolderData* workFolderData,
                                              bool isPlayOpenAnimation);
    Platform::Task<void> CloseAsync();
    bool IsOpen() const { return m_isOpen; }
    // Set the marked work through this before OpenAsync, since cells claim the mark while they are
    // being filled.
    WorkFileButtonGridView* GridView() const { return m_workFileButtonGridView.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<Platform::Text> m_workFolderName;
    Platform::Ref<WorkFileImage> m_workTypeImageWindow;
    Platform::Ref<WorkFileImage> m_workTypeImageFrame;
    Platform::Ref<WorkFileButtonGridView> m_workFileButtonGridView;
    // True from the start of OpenAsync until CloseAsync has finished its animation, including
    // after an answer.
    bool m_isOpen = false;

public:
    PLATFORM_FIELDS(WorkFolderDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_workFolderName, m_workTypeImageWindow,
                    m_workTypeImageFrame, m_workFileButtonGridView)
};

}  // namespace MyProject

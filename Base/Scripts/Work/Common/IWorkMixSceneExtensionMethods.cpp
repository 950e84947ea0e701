/*
 * Shortens the calls a controller makes on its host: each function fetches the header title or the
 * input module from the scene and passes the call on. Nothing is stored here, so the part is asked
 * for anew each time.
 */
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkInputModule.h"

namespace MyProject {

bool IWorkMixSceneExtensionMethods::IsPointerOverNode(IWorkMixScene& self) {
    // The input module comes as a pointer and may be null, which counts as not over a node. The
    // header title comes as a reference, so the functions below need no such check.
    const WorkInputModule* input = self.WorkInputModule();
    return input != nullptr && input->IsPointerOverNode();
}

bool IWorkMixSceneExtensionMethods::IsPlayingHeaderVoice(IWorkMixScene& self) { return self.WorkHeaderTitleText().IsPlayingHeaderVoice(); }

void IWorkMixSceneExtensionMethods::SetTitleText(IWorkMixScene& self, const std::string& titleText, const std::string& voiceFileName) {
    self.WorkHeaderTitleText().SetTitleText(titleText, voiceFileName);
}

void IWorkMixSceneExtensionMethods::SetTitleText(IWorkMixScene& self, const std::string& titleText,
                                                 const std::vector<std::string>& voiceFileNames) {
    self.WorkHeaderTitleText().SetTitleText(titleText, voiceFileNames);
}

void IWorkMixSceneExtensionMethods::SpeechTitleText(IWorkMixScene& self) { self.WorkHeaderTitleText().SpeechTitleText(); }

void IWorkMixSceneExtensionMethods::StopSpeechTitleText(IWorkMixScene& self) { self.WorkHeaderTitleText().StopSpeechTitleText(); }

void IWorkMixSceneExtensionMethods::StopSpeechTitleText(IWorkMixScene& self, bool isWithoutSignal) {
    self.WorkHeaderTitleText().StopSpeechTitleText(isWithoutSignal);
}

}  // namespace MyProject

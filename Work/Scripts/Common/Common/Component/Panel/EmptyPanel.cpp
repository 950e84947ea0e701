/*
 * Makes the text, voice and feedback members throw, which leaves the key held in the target as the
 * part callers can use.
 */
#include "Work/Scripts/Common/Common/Component/Panel/EmptyPanel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(EmptyPanel, EmptyPanel);

const std::string& EmptyPanel::Text() const { throw Platform::NotImplementedException(); }
const std::string& EmptyPanel::VoiceFileName() const { throw Platform::NotImplementedException(); }
// Even stopping throws, so code that resets a row of panels must leave this kind out.
void EmptyPanel::StopAnswer() { throw Platform::NotImplementedException(); }
void EmptyPanel::PlayAnswer(bool) { throw Platform::NotImplementedException(); }

}  // namespace MyProject::Particle3

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectLargeFinders {

namespace {

// The title emphasises the size word the right panel is labelled with.
WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node*) { return WorkPlayerSupport::EmphasisedTitleText(); });
}

const AnswerRegistration registrations[]{{"SelectLarge2Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::SelectLargeFinders

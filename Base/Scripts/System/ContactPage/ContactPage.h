#pragma once
#include <string>

namespace MyProject {

// Opens the hosted inquiry form in the browser with the support context filled in.
class ContactPage final {
public:
    ContactPage() = delete;

    // Does nothing but warn when the build has no form address.
    // False when this build has no form address or the browser could not open it.
    static bool Open();

    // "platform:P/model:M/brand:B/os:O/app_version:V/contact_id:I/"; nothing is checked, so an empty
    // value leaves its item empty.
    static std::string BuildText();
    // The form's prefill address with the text form-encoded; empty without a form address.
    static std::string BuildUrl();
    static std::string BuildUrl(const std::string& formPrefillUrl, const std::string& text);
};

}  // namespace MyProject

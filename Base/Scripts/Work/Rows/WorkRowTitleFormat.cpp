/*
 * Parses the placeholders in a title and fills them in. Walk splits the text into plain runs and
 * placeholders; Names uses it to collect the value names, and Format to build the text shown.
 * Voices are not walked: a voice is either one placeholder as a whole or a file name. Row loading
 * calls Names, so a malformed title already fails there, before Format meets it.
 */
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include <algorithm>
#include <functional>
#include "Platform/Core/Exceptions.h"

namespace MyProject::WorkRowTitleFormat {

namespace {

struct Placeholder {
    std::string name;
    bool emphasised = false;
};

// Calls onText for the plain runs and onValue for each placeholder.
void Walk(const std::string& text, const std::function<void(std::string_view)>& onText, const std::function<void(const Placeholder&)>& onValue) {
    // "At {hour|em}!" gives the run "At ", the placeholder hour with emphasis, then the run "!". A
    // run may be empty, as before a title that starts with a brace, and a } without a { is plain
    // text.
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        if (open == std::string::npos) {
            onText(std::string_view(text).substr(at));
            return;
        }
        onText(std::string_view(text).substr(at, open - at));
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw Platform::FormatException("title \"" + text + "\": a { is not closed");
        std::string inside = text.substr(open + 1, close - open - 1);
        Placeholder p;
        if (const size_t bar = inside.find('|'); bar != std::string::npos) {
            if (inside.substr(bar + 1) != "em") throw Platform::FormatException("title \"" + text + "\": unknown style in {" + inside + "}");
            p.emphasised = true;
            // Cuts the style off, so "hour|em" leaves the name "hour".
            inside.resize(bar);
        }
        if (inside.empty()) throw Platform::FormatException("title \"" + text + "\": an empty {}");
        p.name = std::move(inside);
        onValue(p);
        at = close + 1;
    }
}

// A voice is a placeholder only when it is one whole.
bool IsVoicePlaceholder(const std::string& voice) { return voice.size() > 2 && voice.front() == '{' && voice.back() == '}'; }

// The first value of that name wins. The reference points into values, which must outlive its use.
const WorkTitleValue& ValueOf(const std::vector<WorkTitleValue>& values, const std::string& name) {
    auto it = std::find_if(values.begin(), values.end(), [&](const WorkTitleValue& v) { return v.name == name; });
    if (it == values.end()) throw Platform::InvalidOperationException("title value {" + name + "} was not given");
    return *it;
}

}  // namespace

std::vector<std::string> Names(const WorkRowTitle& title) {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    Walk(title.text, [](std::string_view) {}, [&](const Placeholder& p) { add(p.name); });
    for (const std::string& voice : title.voices) {
        // "{hour}" has six characters, so this takes the four from index 1. "{}" is too short to
        // be a placeholder and fails in the next branch.
        if (IsVoicePlaceholder(voice)) add(voice.substr(1, voice.size() - 2));
        else if (voice.find('{') != std::string::npos) throw Platform::FormatException("title voice \"" + voice + "\": a value must be the whole voice");
    }
    return names;
}

WorkTitle Format(const WorkRowTitle& title, const std::vector<WorkTitleValue>& values) {
    WorkTitle out;
    Walk(
        title.text, [&](std::string_view run) { out.text += run; },
        [&](const Placeholder& p) {
            const std::string& text = ValueOf(values, p.name).text;
            // The value's text goes in as it is and is not walked again, so braces inside it are
            // not filled.
            out.text += p.emphasised ? "<style=em>" + text + "</style>" : text;
        });
    out.voices.reserve(title.voices.size());
    for (const std::string& voice : title.voices) {
        if (!IsVoicePlaceholder(voice)) {
            // An empty voice is dropped, so the list names no file without a name.
            if (!voice.empty()) out.voices.push_back(voice);
            continue;
        }
        const WorkTitleValue& value = ValueOf(values, voice.substr(1, voice.size() - 2));
        if (!value.voice.empty()) out.voices.push_back(value.voice);
        // These follow even when the value's first voice is empty.
        out.voices.insert(out.voices.end(), value.moreVoices.begin(), value.moreVoices.end());
    }
    return out;
}

}  // namespace MyProject::WorkRowTitleFormat

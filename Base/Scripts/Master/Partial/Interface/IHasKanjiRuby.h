#pragma once
#include <string>

namespace MyProject {

// A kanji word and its reading.
class IHasKanjiRuby {
public:
    virtual ~IHasKanjiRuby() = default;
    virtual const std::string& Kanji() const = 0;
    virtual const std::string& Ruby() const = 0;
};

}  // namespace MyProject

#pragma once
#include <string>

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// The path under which a loaded asset bundle holds the picture the node's sprite renderer shows (the
// shown sprite is the bundle's cached one); empty when the node shows none or no bundle holds it.
std::string ShownPicturePath(Platform::Node* node);

}  // namespace MyProject::WorkPlayerSupport

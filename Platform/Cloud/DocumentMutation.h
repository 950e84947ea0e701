#pragma once
#include <utility>
#include <vector>
#include "Platform/Cloud/ResourcePath.h"
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

using FieldUpdates = std::vector<std::pair<FieldPath, Value>>;

// How writes change a document's fields. Placeholders resolve here: a server timestamp becomes the commit time,
// a delete removes its field. Everything refused throws CloudException(InvalidArgument).
namespace DocumentMutation {

enum class Placeholders { None, ServerTimestampOnly, Any };

// Field names, string encoding, nesting depth, and where placeholders may stand (never inside arrays).
void ValidateData(const Map& data, Placeholders allowed);
// Keys of an update map are dotted field paths; no path may lie inside another.
FieldUpdates ParseUpdates(const Map& fieldPathValues);
void ValidateUpdates(const FieldUpdates& updates);

Map ApplySet(const Map& data, Timestamp commitTime);
// Deep merge: maps merge entry by entry, everything else replaces; delete placeholders remove.
Map ApplyMerge(Map existing, const Map& data, Timestamp commitTime);
// Each path is set (creating maps on the way, replacing non-map steps) or, for a delete placeholder, removed.
Map ApplyUpdate(Map existing, const FieldUpdates& updates, Timestamp commitTime);

// The value at a dotted path, or nullptr.
const Value* Find(const Map& fields, const FieldPath& path);

}  // namespace DocumentMutation

}  // namespace Platform::Cloud

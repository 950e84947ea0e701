/*
 * Checks the values a write carries and computes the fields a document has afterwards. Validation
 * and application are separate steps: the Apply functions check nothing and rely on data that has
 * passed ValidateData or ValidateUpdates, for instance that arrays hold no placeholders. They work
 * on maps passed in and return the new map, so storing it is left to the caller.
 */
#include "Platform/Cloud/DocumentMutation.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud::DocumentMutation {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw CloudException(ErrorKind::InvalidArgument, why); }

// Walks a value recursively. depth counts levels from the document's top, where a top-level field
// is 1, and where is the readable path used in messages, such as "a.b[]".
void ValidateValue(const Value& v, Placeholders allowed, bool inArray, size_t depth, const std::string& where) {
    if (depth > PathLimits::MaxFieldDepth) Refuse("Value at " + where + " is nested deeper than " + std::to_string(PathLimits::MaxFieldDepth) + " levels.");
    switch (v.Type()) {
        case ValueType::String:
            if (!IsValidUtf8(v.AsString(), true)) Refuse("String at " + where + " is not valid UTF-8.");
            break;
        // Parsed only for the exception a malformed path raises; the result is dropped.
        case ValueType::Reference: DocumentPath::Parse(*v.AsReference()); break;
        case ValueType::Timestamp: {
            auto t = *v.AsTimestamp();
            if (t.nanoseconds < 0 || t.nanoseconds >= 1'000'000'000) Refuse("Timestamp at " + where + " has nanoseconds out of range.");
            break;
        }
        case ValueType::Array:
            for (const auto& e : v.AsArray()) ValidateValue(e, allowed, true, depth + 1, where + "[]");
            break;
        case ValueType::Map:
            for (const auto& [k, e] : v.AsMap()) {
                ValidateFieldName(k);
                // inArray is handed on unchanged, so a map that lies inside an array still refuses
                // placeholders at every level below it.
                ValidateValue(e, allowed, inArray, depth + 1, where + "." + k);
            }
            break;
        case ValueType::ServerTimestamp:
            if (inArray) Refuse("A server timestamp cannot stand inside an array (" + where + ").");
            if (allowed == Placeholders::None) Refuse("A server timestamp is not allowed here (" + where + ").");
            break;
        case ValueType::Delete:
            if (inArray || allowed != Placeholders::Any) Refuse("A field delete is only allowed in updates and merges (" + where + ").");
            break;
        default: break;
    }
}

// Replaces server timestamps and drops deleted entries, map by map. Arrays are returned as they
// are, since validation keeps placeholders out of them. A delete passed in directly would come
// back unchanged, so callers filter it out first.
Value Resolve(const Value& v, Timestamp commitTime) {
    switch (v.Type()) {
        case ValueType::ServerTimestamp: return Value(commitTime);
        case ValueType::Map: {
            Map out;
            for (const auto& [k, e] : v.AsMap()) {
                if (!e.IsDelete()) out.emplace(k, Resolve(e, commitTime));
            }
            return Value(std::move(out));
        }
        default: return v;
    }
}

// Merging {a: {y: delete, z: 3}} into {a: {x: 1, y: 2}} gives {a: {x: 1, z: 3}}. An empty map
// merged onto an existing map changes nothing.
void Merge(Map& into, const Map& data, Timestamp commitTime) {
    for (const auto& [k, v] : data) {
        if (v.IsDelete()) {
            into.erase(k);
            continue;
        }
        auto it = into.find(k);
        if (v.Type() == ValueType::Map && it != into.end() && it->second.Type() == ValueType::Map) {
            Merge(it->second.MutableMap(), v.AsMap(), commitTime);
        } else {
            // Reached when either side is not a map or the key is new. Resolve still has to run,
            // as a new map may hold placeholders of its own.
            into.insert_or_assign(k, Resolve(v, commitTime));
        }
    }
}

}  // namespace

void ValidateData(const Map& data, Placeholders allowed) {
    for (const auto& [k, v] : data) {
        ValidateFieldName(k);
        ValidateValue(v, allowed, false, 1, k);
    }
}

FieldUpdates ParseUpdates(const Map& fieldPathValues) {
    FieldUpdates out;
    out.reserve(fieldPathValues.size());
    for (const auto& [k, v] : fieldPathValues) out.emplace_back(FieldPath::Parse(k), v);
    ValidateUpdates(out);
    return out;
}

void ValidateUpdates(const FieldUpdates& updates) {
    if (updates.empty()) Refuse("An update names no fields.");
    for (size_t i = 0; i < updates.size(); ++i) {
        // Depth starts at the length of the path, so a value set at "a.b.c" already stands on
        // level 3 and cannot get round the nesting limit.
        const auto& [path, v] = updates[i];
        // A delete may be the whole value of a path, not something inside it.
        if (!v.IsDelete()) ValidateValue(v, Placeholders::ServerTimestampOnly, false, path.Segments().size(), path.ToString());
        // Each ordered pair is tried, because StartsWith only sees the overlap when the longer
        // path is on the left. Setting both "a" and "a.b" would otherwise make the result depend
        // on the order of the updates.
        for (size_t j = 0; j < updates.size(); ++j) {
            if (i != j && updates[i].first.StartsWith(updates[j].first)) {
                Refuse("Update paths " + updates[j].first.ToString() + " and " + path.ToString() + " overlap.");
            }
        }
    }
}

Map ApplySet(const Map& data, Timestamp commitTime) {
    Map out;
    for (const auto& [k, v] : data) {
        if (!v.IsDelete()) out.emplace(k, Resolve(v, commitTime));
    }
    return out;
}

Map ApplyMerge(Map existing, const Map& data, Timestamp commitTime) {
    Merge(existing, data, commitTime);
    return existing;
}

// Updates are applied one after another, each walking down from the top of the document. Setting
// "a.b.c" to 1 in an empty document gives {a: {b: {c: 1}}}.
Map ApplyUpdate(Map existing, const FieldUpdates& updates, Timestamp commitTime) {
    for (const auto& [path, v] : updates) {
        const auto& segs = path.Segments();
        Map* level = &existing;
        bool reachable = true;
        for (size_t i = 0; i + 1 < segs.size(); ++i) {
            auto it = level->find(segs[i]);
            // A delete must not create maps on its way: if a step is missing or is not a map,
            // there is nothing to remove and the update is skipped.
            if (v.IsDelete()) {
                if (it == level->end() || it->second.Type() != ValueType::Map) {
                    reachable = false;
                    break;
                }
                level = &it->second.MutableMap();
                continue;
            }
            if (it == level->end()) it = level->emplace(segs[i], Value(Map{})).first;
            level = &it->second.MutableMap();
        }
        if (!reachable) continue;
        if (v.IsDelete()) {
            level->erase(segs.back());
        } else {
            level->insert_or_assign(segs.back(), Resolve(v, commitTime));
        }
    }
    return existing;
}

// The pointer leads into fields, so it is good only while that map lives and the entry stays in
// place.
const Value* Find(const Map& fields, const FieldPath& path) {
    const Map* level = &fields;
    const Value* found = nullptr;
    for (const auto& seg : path.Segments()) {
        // The previous step was not a map but the path goes on: "a.b" in {a: 5} finds nothing.
        if (!level) return nullptr;
        auto it = level->find(seg);
        if (it == level->end()) return nullptr;
        found = &it->second;
        level = found->Type() == ValueType::Map ? &found->AsMap() : nullptr;
    }
    return found;
}

}  // namespace Platform::Cloud::DocumentMutation

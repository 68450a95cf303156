#include "Protobuf/JsonMessageCodec.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "GeneratedSerializer/TypeRegistry.h"
#include "errors/Error.h"
#include "text/Format.h"

namespace Protobuf {
namespace {

constexpr std::string_view ClassTypeName = "__classType";

// Counts one open message against the nesting limit for as long as it lives.
class DepthGuard final {
public:
    explicit DepthGuard(int& depth) : _depth(depth) {
        if (++_depth > JsonProtoReader::MaxDepth) {
            --_depth;
            throw ::Platform::FormatError("JSON messages are nested deeper than " + std::to_string(JsonProtoReader::MaxDepth) + " levels");
        }
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

// The levels from `root` down to the subtype the value is, as the binary writer picks includes.
std::vector<const MessageType*> LevelsOf(const MessageType& root, const ProtoObject& value) {
    std::vector<const MessageType*> levels{&root};
    for (;;) {
        const MessageType* next = nullptr;
        for (const Include& include : levels.back()->Includes) {
            if (include.Written && include.Type->IsInstance(value)) {
                next = include.Type;
                break;
            }
        }
        if (!next) return levels;
        levels.push_back(next);
    }
}

// The levels of one read, from the root down. A read keeps them for each object, so they stay in
// place rather than on the heap; the class trees are a few levels deep.
class LevelList final {
public:
    explicit LevelList(const MessageType* root) { push_back(root); }

    void push_back(const MessageType* type) {
        if (_size == _items.size()) throw ::Platform::InvalidOperationError("A message's class tree is deeper than " + std::to_string(_items.size()) + " levels.");
        _items[_size++] = type;
    }
    void pop_back() { --_size; }
    const MessageType* back() const { return _items[_size - 1]; }
    const MessageType* operator[](std::size_t index) const { return _items[index]; }
    std::size_t size() const { return _size; }

private:
    std::array<const MessageType*, 16> _items{};
    std::size_t _size = 0;
};

// The types from below `from` down to the one whose tag is `tag`, appended to `path`; false (and
// `path` as it was) when none has it.
bool FindSubtype(const MessageType& from, std::string_view tag, LevelList& path) {
    for (const Include& include : from.Includes) {
        if (!include.Written) continue;  // read-only includes are reached through their written place
        path.push_back(include.Type);
        if (JsonMessageCodec::TypeTag(*include.Type) == tag || FindSubtype(*include.Type, tag, path)) return true;
        path.pop_back();
    }
    return false;
}

const Member* FindMember(const LevelList& levels, std::string_view name) {
    for (std::size_t level = levels.size(); level-- > 0;) {
        for (const Member& member : levels[level]->Members) {
            if (member.Name == name) return &member;
        }
    }
    return nullptr;
}

[[noreturn]] void NotBuilt(const MessageType& type, const Member& member) {
    throw ::Platform::NotImplementedError("The JSON form of " + std::string(type.Name) + "." + std::string(member.Name) + " is not built.");
}


}  // namespace

ProtoObject& JsonReadCall::Instance() {
    if (!Current) {
        Reader.Fail("a property of " + std::string(Type->Name) + " has no instance (no \"__classType\" names its class)");
    }
    return *Current;
}

std::string JsonMessageCodec::TypeTagOf(std::string_view registeredName) {
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> all;
        for (const TypeRow& row : TypeRegistry::Rows()) all.insert(row.FullName);
        return all;
    }();
    std::string tag(registeredName);
    for (std::size_t dot = registeredName.find('.'); dot != std::string_view::npos; dot = registeredName.find('.', dot + 1)) {
        if (names.contains(registeredName.substr(0, dot))) tag[dot] = '+';
    }
    return tag;
}

const std::string& JsonMessageCodec::TypeTag(const MessageType& type) {
    static std::unordered_map<std::string_view, std::string> tags;
    auto found = tags.find(type.Name);
    if (found == tags.end()) found = tags.emplace(type.Name, TypeTagOf(type.Name)).first;
    return found->second;
}

void JsonMessageCodec::Write(const MessageType& root, const ProtoObject& value, JsonProtoWriter& writer) {
    const DepthGuard depth(writer.Depth());
    const std::vector<const MessageType*> levels = LevelsOf(root, value);
    struct Entry {
        const Member* Row;
        const MessageType* Type;
        std::size_t Level;
    };
    std::vector<Entry> members;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const Member& member : levels[level]->Members) members.push_back({&member, levels[level], level});
    }
    // A member that a more derived level declares again under its name is hidden by it: the object
    // carries the name once, with the derived member's value (reading finds the derived one first).
    const auto hidden = [&levels](const Entry& entry, const std::vector<Entry>& all) {
        if (entry.Level + 1 == levels.size()) return false;
        return std::any_of(all.begin(), all.end(), [&](const Entry& other) { return other.Level > entry.Level && other.Row->Name == entry.Row->Name; });
    };
    std::stable_sort(members.begin(), members.end(), [](const Entry& a, const Entry& b) {
        if (a.Row->Field != b.Row->Field) return a.Row->Field < b.Row->Field;
        if (a.Type->JsonAfterBases != b.Type->JsonAfterBases) return b.Type->JsonAfterBases;
        return a.Level > b.Level;
    });

    writer.WriteStartObject();
    if (levels.size() > 1) {
        writer.WritePropertyName(ClassTypeName);
        JsonProtoWriter::WriteString(TypeTag(*levels.back()), writer);
    }
    for (const Entry& entry : members) {
        if (hidden(entry, members)) continue;
        if (!entry.Row->WriteJson) NotBuilt(*entry.Type, *entry.Row);
        entry.Row->WriteJson(value, writer);
    }
    writer.WriteEndObject();
}

namespace {
// The types from below `from` down to `to` through the includes, appended to `path`; false (and
// `path` as it was) when `to` is not below.
bool PathTo(const MessageType& from, const MessageType* to, LevelList& path) {
    for (const Include& include : from.Includes) {
        path.push_back(include.Type);
        if (include.Type == to || PathTo(*include.Type, to, path)) return true;
        path.pop_back();
    }
    return false;
}

// The text of a "__classType" value, read in place from the document; a null is no tag, any other
// value fails as a string read does.
std::string_view TagOf(JsonProtoReader& reader) {
    const JsonTokenReader& tokens = reader.Reader();
    if (tokens.Token() == JsonToken::String) return *tokens.Value()->get_ptr<const ::Platform::Json::Document::string_t*>();
    if (tokens.Token() != JsonToken::Null) reader.ReadString();  // throws
    return {};
}
}  // namespace

ObjectPtr JsonMessageCodec::Read(const MessageType& root, JsonProtoReader& reader, ObjectPtr given, const MessageType* declared) {
    const DepthGuard depth(reader.Depth());
    JsonTokenReader& tokens = reader.Reader();
    bool more = true;
    if (tokens.Token() == JsonToken::None) more = tokens.Read();
    if (more && tokens.Token() == JsonToken::StartObject) more = tokens.Read();

    JsonReadCall call{reader, &root, std::move(given), std::make_shared<InstanceCell>()};
    call.Cell->Current = call.Current;
    LevelList levels(&root);
    if (declared && declared != &root) {
        if (!PathTo(root, declared, levels)) throw ::Platform::InvalidOperationError(std::string(declared->Name) + " is not below " + std::string(root.Name) + ".");
        call.Type = declared;
    }
    const std::size_t hooked = levels.size() - 1;  // the first level whose after-read hook is queued
    std::size_t begun = 0;  // levels whose hook and requests have run
    bool made = call.Current != nullptr;
    const auto beginLevels = [&] {
        if (!call.Current) return;
        const CellSource cell = [&call]() -> const std::shared_ptr<InstanceCell>& { return call.Cell; };
        for (; begun < levels.size(); ++begun) BeginInstance(*levels[begun], call.Current, cell, reader.Context(), reader.PublishedKeys());
    };
    const auto make = [&] {
        if (made) return;
        made = true;
        if (!levels.back()->Abstract) call.Current = levels.back()->Create();
        call.Cell->Current = call.Current;
    };
    beginLevels();

    while (more && tokens.Token() == JsonToken::PropertyName) {
        const std::string& name = tokens.PropertyName();
        tokens.Read();
        if (name == ClassTypeName) {
            const std::string_view tag = TagOf(reader);
            if (tag != TypeTag(*levels.back())) {
                if (!FindSubtype(*levels.back(), tag, levels)) throw ::Platform::FormatError(::Platform::Text::Format("Invalid class type: {0}", tag));
                const MessageType& subtype = *levels.back();
                if (!call.Current || !subtype.IsInstance(*call.Current)) call.Current = subtype.Abstract ? nullptr : subtype.Create();
                made = true;
                call.Cell->Current = call.Current;
                call.Type = &subtype;
                beginLevels();
            }
        } else if (const Member* member = FindMember(levels, name)) {
            make();
            beginLevels();
            if (!member->ReadJson) NotBuilt(*levels.back(), *member);
            member->ReadJson(call);
        } else {
            more = tokens.SkipValue();
            continue;
        }
        more = tokens.Read();
    }
    if (more && tokens.Token() != JsonToken::EndObject) {
        throw ::Platform::FormatError(::Platform::Text::Format("Unexpected token type: {0}", JsonTokenName(tokens.Token())));
    }
    make();
    beginLevels();

    // A tag hands the object straight to its class's reader, so only that class's hook and the
    // hook of the level the read began at are queued; the levels passed over queue none.
    for (std::size_t level = levels.size(); level-- > hooked;) {
        if (level != hooked && level + 1 != levels.size()) continue;
        const MessageType* type = levels[level];
        if (!type->AfterRead || !call.Current) continue;
        reader.DeserializedCallbacks().push_back([cell = call.Cell, hook = type->AfterRead, context = reader.Context()] {
            if (auto instance = cell->Current.lock()) hook(*instance, context);
        });
    }
    return call.Current;
}

ObjectPtr JsonMessageCodec::ReadNested(const MessageType& root, JsonProtoReader& reader, ObjectPtr given,
                                       const std::function<bool(const ProtoObject&)>& fits, std::string_view declared) {
    ObjectPtr result = Read(root, reader, std::move(given));
    if (result && !fits(*result)) throw ::Platform::InvalidCastError("The object read is not a " + std::string(declared) + ".");
    return result;
}

}  // namespace Protobuf

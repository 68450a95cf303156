#include "json/Reader.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "json/TextParser.h"
#include "log/Log.h"

namespace Platform::Json::Detail {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag tells a player nothing.
std::string WithoutTag(const char* message) {
    std::string_view text(message);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

void ScalarToDocument(void* target, Scalar& value, const JsonPath&, Reader&) {
    Document& out = *static_cast<Document*>(target);
    switch (value.Type) {
        case Scalar::Kind::Null: out = nullptr; break;
        case Scalar::Kind::Boolean: out = value.Boolean; break;
        case Scalar::Kind::Integer: out = value.Integer; break;
        case Scalar::Kind::Unsigned: out = value.Unsigned; break;
        case Scalar::Kind::Float: out = value.Float; break;
        // Copied, not moved: the copy takes only the room the text needs (the parser's buffer may
        // have grown for a longer one) and the buffer stays for the next string.
        case Scalar::Kind::String: out = *value.Text; break;
    }
}

// The slot of the member `name` of an object's (name, value) list; `earlier` is what
// Reader::CheckName said of the name.
template <typename Members>
Slot MemberSlot(Members& members, std::size_t earlier, const std::string& name, JsonPath& child) {
    if (earlier != NameSet::New) {
        // Tolerant mode: the later value replaces the earlier one where it stands.
        auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(earlier));
        member.second = Document();
        child.SetKey(member.first);
        return {&DocumentOps, &member.second, &child};
    }
    // The name is known to be new, so the ordered map's own search is skipped.
    auto& member = members.emplace_back(name, Document());
    child.SetKey(member.first);
    return {&DocumentOps, &member.second, &child};
}

// An object of a document being built. Its members are gathered in a list and moved into the
// target when it closes, in one allocation of the right size: the document's object is a vector of
// (const name, value) pairs, whose growth would copy every member, values and all (their move may
// throw, for the const name is copied), where the list moves them. The lists are kept for reuse on the thread (none too large), so an object's members
// cost the one allocation of its object.
class ObjectFrame final : public Frame {
public:
    ObjectFrame(Document& target, const JsonPath& path) : Frame(path, true), _target(target), _members(TakeList()) {
        _target = Document::object();
    }
    ~ObjectFrame() override { GiveBack(std::move(_members)); }

    Slot Member(const std::string& name, Reader& reader) override { return MemberSlot(_members, reader.CheckName(*this, name), name, Child); }

    void End(Reader&) override {
        // The names are known to be distinct, so the ordered map's own search is skipped.
        auto& members = *_target.get_ptr<Document::object_t*>();
        members.reserve(_members.size());
        for (auto& [name, value] : _members) members.emplace_back(std::move(name), std::move(value));
        _members.clear();
    }

private:
    using MemberList = std::vector<std::pair<std::string, Document>>;
    static constexpr std::size_t KeptLists = 64;
    static constexpr std::size_t KeptCapacity = 256;

    static std::vector<MemberList>& Spare() {
        thread_local std::vector<MemberList> spare;
        return spare;
    }
    static MemberList TakeList() {
        auto& spare = Spare();
        if (spare.empty()) return {};
        MemberList list = std::move(spare.back());
        spare.pop_back();
        return list;
    }
    static void GiveBack(MemberList&& list) {
        list.clear();
        auto& spare = Spare();
        if (list.capacity() <= KeptCapacity && spare.size() < KeptLists) spare.push_back(std::move(list));
    }

    Document& _target;
    MemberList _members;
};

// An array of a document being built; it gives back the room its growth left unused when it closes,
// so the document holds no more than its values (a copy of it would hold no more either).
class ArrayFrame final : public DocumentFrame {
public:
    ArrayFrame(Document& target, const JsonPath& path) : DocumentFrame(target, false, path), _target(target) {}
    void End(Reader&) override { _target.get_ptr<Document::array_t*>()->shrink_to_fit(); }

private:
    Document& _target;
};

void OpenDocument(void* target, bool object, const JsonPath& path, Reader& reader) {
    if (object) {
        reader.Push<ObjectFrame>(*static_cast<Document*>(target), path);
    } else {
        reader.Push<ArrayFrame>(*static_cast<Document*>(target), path);
    }
}

void SkipScalar(void*, Scalar&, const JsonPath&, Reader&) {}

void OpenSkip(void*, bool object, const JsonPath& path, Reader& reader) { reader.Push<SkipFrame>(object, path); }

}  // namespace

const SlotOps DocumentOps{&ScalarToDocument, &OpenDocument};
const SlotOps SkipOps{&SkipScalar, &OpenSkip};

// --- Frame ---

Slot Frame::Member(const std::string&, Reader&) { Path.Fail("unexpected member"); }
Slot Frame::Element(Reader&) { Path.Fail("unexpected element"); }

// --- NameSet ---

std::size_t NameSet::Insert(const Mark& object, std::string_view name) {
    const std::size_t first = object.Entries;
    const std::size_t count = _entries.size() - first;
    Index* index = !_indexes.empty() && _indexes.back().Object == object.Object ? &_indexes.back() : nullptr;
    if (index == nullptr) {
        for (std::size_t i = first; i < _entries.size(); ++i) {
            if (NameAt(i) == name) return i - first;
        }
        if (count + 1 >= Scanned) {
            _indexes.push_back({object.Object, {}});
            index = &_indexes.back();
            Rebuild(*index, first, 4 * Scanned);
        }
    } else {
        const std::size_t mask = index->Slots.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(name) & mask; index->Slots[i] != 0; i = (i + 1) & mask) {
            if (NameAt(index->Slots[i] - 1) == name) return index->Slots[i] - 1 - first;
        }
    }
    _entries.push_back({_text.size(), name.size()});
    _text.append(name);
    if (index != nullptr) {
        if ((count + 1) * 2 > index->Slots.size()) {
            Rebuild(*index, first, index->Slots.size() * 2);
        } else {
            Place(*index, _entries.size() - 1);
        }
    }
    return New;
}

void NameSet::Place(Index& index, std::size_t entry) const {
    const std::size_t mask = index.Slots.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(NameAt(entry)) & mask;
    while (index.Slots[i] != 0) i = (i + 1) & mask;
    index.Slots[i] = static_cast<std::uint32_t>(entry + 1);
}

void NameSet::Rebuild(Index& index, std::size_t first, std::size_t slots) const {
    index.Slots.assign(slots, 0);
    for (std::size_t i = first; i < _entries.size(); ++i) Place(index, i);
}

void NameSet::Close(const Mark& object) {
    if (!_indexes.empty() && _indexes.back().Object == object.Object) _indexes.pop_back();
    _entries.resize(object.Entries);
    _text.resize(object.Text);
}

// --- DocumentFrame, SkipFrame ---

DocumentFrame::DocumentFrame(Document& target, bool object, const JsonPath& path) : Frame(path, object), _target(target) {
    if (object) {
        _target = Document::object();
    } else {
        _target = Document::array();
    }
}

Slot DocumentFrame::Member(const std::string& name, Reader& reader) {
    return MemberSlot(*_target.get_ptr<Document::object_t*>(), reader.CheckName(*this, name), name, Child);
}

Slot DocumentFrame::Element(Reader&) {
    auto& elements = *_target.get_ptr<Document::array_t*>();
    Child.SetIndex(elements.size());
    return {&DocumentOps, &elements.emplace_back(), &Child};
}

Slot SkipFrame::Member(const std::string& name, Reader& reader) {
    reader.CheckName(*this, name);
    _name.assign(name);
    Child.SetKey(_name);
    return {&SkipOps, nullptr, &Child};
}

Slot SkipFrame::Element(Reader&) {
    Child.SetIndex(Count - 1);
    return {&SkipOps, nullptr, &Child};
}

// --- Reader ---

Reader::~Reader() {
    while (!_frames.empty()) {
        _frames.back()->~Frame();
        _frames.pop_back();
    }
}

void* Reader::Allocate(std::size_t size) {
    if (_buffers.size() <= _frames.size()) _buffers.resize(_frames.size() + 1);
    Buffer& buffer = _buffers[_frames.size()];
    if (buffer.Size < size) {
        const std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        buffer.Memory.reset(new std::max_align_t[units]);
        buffer.Size = units * sizeof(std::max_align_t);
    }
    return buffer.Memory.get();
}

void Reader::ReadText(std::string_view text) {
    if (text.size() > _options.MaxTextBytes) {
        throw FormatError("JSON text of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
                          std::to_string(_options.MaxTextBytes) + " bytes");
    }
    // Refused by its offset before parsing (nlohmann's parser, which words the syntax errors, takes a
    // NUL byte for the end of the text).
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
        const std::string refusal = "Invalid JSON: NUL byte at offset " + std::to_string(offset);
        if (!_options.Tolerant) throw FormatError(refusal);
        // Tolerant mode: a NUL after the document is part of the ignored tail, so the text before
        // it must hold the whole document; when it does not, the NUL is inside it.
        try {
            ReadTail(text.substr(0, offset), true);
        } catch (const FormatError&) {
            throw FormatError(refusal);
        }
        return;
    }
    ReadTail(text, false);
}

void Reader::ReadTail(std::string_view text, bool cut) {
    std::size_t documentEnd = text.size();
    ParseText(text, *this, _options.Tolerant ? &documentEnd : nullptr);
    if (cut || documentEnd < text.size()) {
        Log::Warning("Text after the end of a JSON document is ignored (from offset " + std::to_string(documentEnd) + ")");
    }
}

void Reader::ReadDocument(const Document& document) { Walk(document); }

void Reader::Replay(const Document& document, Slot slot) {
    // The object on top takes the value from the slot of its member just named, so the document's
    // events go where `slot` says; the object's own member slot is back afterwards.
    const Slot pending = _pending;
    _pending = slot;
    Walk(document);
    _pending = pending;
}

void Reader::Walk(const Document& document) {
    switch (document.type()) {
        case nlohmann::detail::value_t::object:
            start_object(document.size());
            for (const auto& [name, value] : *document.get_ptr<const Document::object_t*>()) {
                _walkedMember = &value;
                Key(name);
                _walkedMember = nullptr;
                if (_pending.Ops == &SkipOps) {
                    // Ignored, or kept by the frame as this node: nothing below needs reading now.
                    _frames.back()->ValueDone(*this);
                    continue;
                }
                Walk(value);
            }
            end_object();
            break;
        case nlohmann::detail::value_t::array:
            start_array(document.size());
            for (const Document& element : *document.get_ptr<const Document::array_t*>()) Walk(element);
            end_array();
            break;
        case nlohmann::detail::value_t::string:
            _walkText = *document.get_ptr<const Document::string_t*>();
            string(_walkText);
            break;
        case nlohmann::detail::value_t::boolean: boolean(*document.get_ptr<const Document::boolean_t*>()); break;
        case nlohmann::detail::value_t::number_integer:
            number_integer(*document.get_ptr<const Document::number_integer_t*>());
            break;
        case nlohmann::detail::value_t::number_unsigned:
            number_unsigned(*document.get_ptr<const Document::number_unsigned_t*>());
            break;
        case nlohmann::detail::value_t::number_float:
            number_float(*document.get_ptr<const Document::number_float_t*>(), _walkText);
            break;
        case nlohmann::detail::value_t::null: null(); break;
        case nlohmann::detail::value_t::binary:
        case nlohmann::detail::value_t::discarded:
            throw FormatError(std::string("A JSON document cannot hold a ") + document.type_name() + " value");
    }
}

const Document& Reader::ScalarDocument(Scalar& value) {
    if (value.Type == Scalar::Kind::String) {
        // The parser's buffer is swapped in and out, so that no string is allocated.
        _string.get_ref<Document::string_t&>().swap(*value.Text);
        return _string;
    }
    ScalarToDocument(&_scalar, value, JsonPath(), *this);
    return _scalar;
}

Slot Reader::Next() {
    if (_frames.empty()) return _root;
    Frame& top = *_frames.back();
    if (top.IsObject) return _pending;
    if (++top.Count > _options.MaxEntries) {
        top.Path.Fail("more than " + std::to_string(_options.MaxEntries) + " elements in an array");
    }
    return top.Element(*this);
}

void Reader::Value(Scalar& value) {
    const Slot slot = Next();
    if (value.Type == Scalar::Kind::String) CheckString(*value.Text, *slot.Path, "a string");
    slot.Ops->Scalar(slot.Target, value, *slot.Path, *this);
    if (!_frames.empty()) _frames.back()->ValueDone(*this);
}

void Reader::Open(bool object) {
    if (++_depth > MaxDepth) {
        throw FormatError("JSON document nested deeper than " + std::to_string(MaxDepth) + " levels");
    }
    const Slot slot = Next();
    slot.Ops->Open(slot.Target, object, *slot.Path, *this);
}

std::size_t Reader::CheckName(const Frame& object, std::string_view name) {
    const std::size_t earlier = _names.Insert(object.NameMark, name);
    if (earlier != NameSet::New && !_options.Tolerant) object.Path.Fail("duplicate member " + Quoted(name));
    return earlier;
}

void Reader::Close() {
    --_depth;
    Frame* frame = _frames.back();
    frame->End(*this);
    _names.Close(frame->NameMark);
    frame->~Frame();
    _frames.pop_back();
    if (!_frames.empty()) _frames.back()->ValueDone(*this);
}

void Reader::CheckString(const std::string& text, const JsonPath& path, const char* what) const {
    if (text.size() > _options.MaxStringBytes) {
        path.Fail(std::string(what) + " of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
                  std::to_string(_options.MaxStringBytes) + " bytes");
    }
}

bool Reader::null() {
    Scalar value;
    Value(value);
    return true;
}

bool Reader::boolean(bool value) {
    Scalar scalar{.Type = Scalar::Kind::Boolean, .Boolean = value};
    Value(scalar);
    return true;
}

bool Reader::number_integer(Document::number_integer_t value) {
    Scalar scalar{.Type = Scalar::Kind::Integer, .Integer = value};
    Value(scalar);
    return true;
}

bool Reader::number_unsigned(Document::number_unsigned_t value) {
    Scalar scalar{.Type = Scalar::Kind::Unsigned, .Unsigned = value};
    Value(scalar);
    return true;
}

bool Reader::number_float(Document::number_float_t value, const std::string&) {
    Scalar scalar{.Type = Scalar::Kind::Float, .Float = value};
    Value(scalar);
    return true;
}

bool Reader::string(std::string& value) {
    Scalar scalar{.Type = Scalar::Kind::String, .Text = &value};
    Value(scalar);
    return true;
}

bool Reader::binary(Document::binary_t&) { throw FormatError("Invalid JSON: binary value"); }

bool Reader::start_object(std::size_t) {
    Open(true);
    return true;
}

bool Reader::key(std::string& name) {
    Key(name);
    return true;
}

void Reader::Key(const std::string& name) {
    Frame& top = *_frames.back();
    CheckString(name, top.Path, "a member name");
    if (++top.Count > _options.MaxEntries) {
        top.Path.Fail("more than " + std::to_string(_options.MaxEntries) + " members in an object");
    }
    _pending = top.Member(name, *this);
}

bool Reader::end_object() {
    Close();
    return true;
}

bool Reader::start_array(std::size_t) {
    Open(false);
    return true;
}

bool Reader::end_array() {
    Close();
    return true;
}

bool Reader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw FormatError("Invalid JSON: " + WithoutTag(error.what()));
}

}  // namespace Platform::Json::Detail

#pragma once

// The streaming reader under Parse and Read: the text parser (json/TextParser.h) hands over one
// token at a time, and the reader passes each value straight to where it belongs. What reads a value is a Slot: a
// table of two functions (a scalar arrived; an object or array opens) and the place it writes to.
// An open object or array is a Frame on the reader's stack, which says where each member or element
// goes. Records, containers and a plain Document each have their own frames (json/Codec.h,
// Reader.cpp); nothing else of the text is kept.
//
// The reader refuses, as FormatError:
// - a text longer than ReadOptions::MaxTextBytes (checked before parsing), a NUL byte anywhere,
//   anything but white space after the document, and every syntax error ("Invalid JSON: ...");
// - nesting deeper than MaxDepth arrays and objects;
// - a string or member name longer than MaxStringBytes, an object with more than MaxEntries members
//   and an array with more than MaxEntries elements;
// - a member name given twice in one object, exactly (names differing only in case are distinct).
// Every check is linear in the text, so that no text can make the reader slow.
//
// ReadOptions::Tolerant is for old saves only, which the previous game read leniently: text after
// the document is ignored with one warning, and a member given twice takes its later value (in the
// place of the first). Every other check stays; a NUL byte inside the document is still refused.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "json/Document.h"
#include "json/JsonPath.h"

namespace Platform::Json {

inline constexpr int MaxDepth = 256;

struct ReadOptions {
    // A longer text is refused before it is parsed; a file reader checks the file's size against it
    // before reading it. Balances and other documents; saves are read with a lower limit.
    std::size_t MaxTextBytes = std::size_t{64} << 20;
    // The longest string value or member name.
    std::size_t MaxStringBytes = std::size_t{1} << 20;
    // The most members of one object and the most elements of one array.
    std::size_t MaxEntries = 1'000'000;
    // Old saves: text after the document and members given twice are accepted (see above).
    bool Tolerant = false;
};

namespace Detail {

class Reader;

// One scalar token. Text is the parser's own buffer; a reader may move the string out of it.
struct Scalar {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String };
    Kind Type = Kind::Null;
    bool Boolean = false;
    std::int64_t Integer = 0;
    std::uint64_t Unsigned = 0;
    double Float = 0;
    std::string* Text = nullptr;

    bool IsNumber() const { return Type == Kind::Integer || Type == Kind::Unsigned || Type == Kind::Float; }
};

struct SlotOps {
    // A scalar arrived for the slot.
    void (*Scalar)(void* target, Detail::Scalar& value, const JsonPath& path, Reader& reader);
    // An object (or, when `object` is false, an array) opens for the slot: pushes exactly one frame
    // onto `reader`, or throws.
    void (*Open)(void* target, bool object, const JsonPath& path, Reader& reader);
};

// Where the next value goes: its reading functions, the value it writes to and its path.
struct Slot {
    const SlotOps* Ops = nullptr;
    void* Target = nullptr;
    const JsonPath* Path = nullptr;
};

// The member names of the objects being read, for finding a name given twice. Objects nest, so
// the names of the open ones form a stack and an object's names are the top of it when it takes
// one; they are dropped when it closes. A few names are compared one by one; an object with many
// gets a hash index, so that checking stays linear however many members it has.
class NameSet {
public:
    // Where an object's names begin.
    struct Mark {
        std::size_t Entries = 0;
        std::size_t Text = 0;
        std::uint32_t Object = 0;
    };

    static constexpr std::size_t New = static_cast<std::size_t>(-1);

    Mark Open() { return {_entries.size(), _text.size(), ++_objects}; }
    // New when `name` is new to the object that began at `object` (it is then noted), else the
    // position among the object's names of the member that already has it.
    std::size_t Insert(const Mark& object, std::string_view name);
    void Close(const Mark& object);

private:
    struct Entry {
        std::size_t Offset;
        std::size_t Size;
    };
    struct Index {
        std::uint32_t Object;
        std::vector<std::uint32_t> Slots;  // 1 + an index in _entries; 0: empty
    };
    static constexpr std::size_t Scanned = 16;  // names compared one by one before an index is built

    std::string_view NameAt(std::size_t entry) const { return {_text.data() + _entries[entry].Offset, _entries[entry].Size}; }
    void Place(Index& index, std::size_t entry) const;
    void Rebuild(Index& index, std::size_t first, std::size_t slots) const;

    std::vector<Entry> _entries;
    std::string _text;
    std::vector<Index> _indexes;  // of open objects with many names, the innermost last
    std::uint32_t _objects = 0;
};

// An open object or array being read.
class Frame {
public:
    // `path` is where the container itself is; it outlives the frame.
    Frame(const JsonPath& path, bool object) : Path(path), Child(path, std::size_t{0}), IsObject(object) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    virtual ~Frame() = default;

    // Objects: where the member `name` goes.
    virtual Slot Member(const std::string& name, Reader& reader);
    // Arrays: where the next element goes.
    virtual Slot Element(Reader& reader);
    // A member's or element's value has been read whole.
    virtual void ValueDone(Reader&) {}
    // The container closed.
    virtual void End(Reader&) {}

    const JsonPath& Path;
    // The path of the member or element being read; slots returned by Member and Element use it.
    JsonPath Child;
    std::size_t Count = 0;
    const bool IsObject;
    NameSet::Mark NameMark;  // set by Reader::Push
};

// The SAX handler. Parse and ReadText give it a text, Read a Document (walked as if it were parsed).
class Reader {
public:
    Reader(Slot root, const ReadOptions& options) : _root(root), _options(options) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    // Reads `text` into the root slot; every refusal is a FormatError.
    void ReadText(std::string_view text);
    // Reads a document into the root slot, with the same checks as a text.
    void ReadDocument(const Document& document);

    // Opens a frame of type F, constructed from `args`; called by a slot's Open.
    template <typename F, typename... Args>
    F& Push(Args&&... args) {
        static_assert(alignof(F) <= alignof(std::max_align_t));
        void* memory = Allocate(sizeof(F));
        F* frame = new (memory) F(std::forward<Args>(args)...);
        frame->NameMark = _names.Open();
        _frames.push_back(frame);
        return *frame;
    }

    // Notes the member `name` of `object`, refusing a name the object has already given. In the
    // tolerant mode a repeated name is accepted: the result is then the position of the member
    // that first had it, else NameSet::New.
    std::size_t CheckName(const Frame& object, std::string_view name);

    // Reads `document` into `slot` as if it came next in the text: a member an open object kept as
    // a document and reads later. Only while an object's frame is on top (in its ValueDone or End).
    void Replay(const Document& document, Slot slot);

    // While a document is read: the value of the member whose name was just handed to a frame. A
    // frame may keep the node and read it later instead of copying it; a member given the skipping
    // slot is then not walked at all.
    const Document* WalkedMember() const { return _walkedMember; }

    // A document holding `value`, for a value type's own from_json. Valid until the next call.
    const Document& ScalarDocument(Scalar& value);

    const ReadOptions& Options() const { return _options; }

    // The SAX interface of nlohmann's parser, which TextParser and Walk call.
    bool null();
    bool boolean(bool value);
    bool number_integer(Document::number_integer_t value);
    bool number_unsigned(Document::number_unsigned_t value);
    bool number_float(Document::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(Document::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error);

private:
    struct Buffer {
        std::unique_ptr<std::max_align_t[]> Memory;
        std::size_t Size = 0;
    };

    void* Allocate(std::size_t size);
    // Parses `text`; in the tolerant mode text after the document is ignored with one warning, as
    // is the rest of a text that was `cut` at a NUL byte.
    void ReadTail(std::string_view text, bool cut);
    Slot Next();
    void Value(Scalar& value);
    void Open(bool object);
    void Close();
    void Walk(const Document& document);
    void Key(const std::string& name);
    void CheckString(const std::string& text, const JsonPath& path, const char* what) const;

    Slot _root;
    const ReadOptions& _options;
    Slot _pending;  // the slot of the member whose name was just read
    std::vector<Frame*> _frames;
    std::vector<Buffer> _buffers;  // one frame's memory per depth, reused
    int _depth = 0;
    NameSet _names;
    Document _scalar;
    Document _string = Document::string_t();
    std::string _walkText;
    const Document* _walkedMember = nullptr;
};

// Reads every value into a Document (Parse, a member kept for later, a value type's own from_json).
extern const SlotOps DocumentOps;
// Reads and forgets (a member no field takes).
extern const SlotOps SkipOps;

// Builds the document of an object or array into `target`; its members and elements nest further
// frames of the same kind.
class DocumentFrame : public Frame {
public:
    DocumentFrame(Document& target, bool object, const JsonPath& path);
    Slot Member(const std::string& name, Reader& reader) override;
    Slot Element(Reader& reader) override;

private:
    Document& _target;
};

// Skips an object or array, still checking its member names.
class SkipFrame final : public Frame {
public:
    SkipFrame(bool object, const JsonPath& path) : Frame(path, object) {}
    Slot Member(const std::string& name, Reader& reader) override;
    Slot Element(Reader& reader) override;

private:
    std::string _name;
};

}  // namespace Detail
}  // namespace Platform::Json

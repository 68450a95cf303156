#pragma once

#include <cstdint>

namespace Protobuf {

// Handed out by StartSubItem and given back to the matching EndSubItem, on the writer and on the
// reader. The writer fills Depth (which open message the token closes); the reader fills LastEnd
// (the block end before the nested message), Length and the coded stream's limit to restore.
struct SubItemToken {
    int Depth = 0;
    std::int32_t LastEnd = 0;
    std::int32_t Length = 0;
    int Limit = 0;
};

}  // namespace Protobuf

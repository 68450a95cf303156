#include "Protobuf/MessageType.h"

#include "errors/Error.h"

namespace Protobuf {

void BeginInstance(const MessageType& type, const ObjectPtr& instance, const CellSource& cell, IProtoContext* context,
                   std::vector<std::string>& published, ContextAnswers* answers) {
    if (type.BeforeRead) {
        if (!context) throw ::Platform::NullReferenceError("Reading " + std::string(type.Name) + " needs a context.");
        if (answers) answers->Forget();  // the hook may set references
        type.BeforeRead(instance, *context);
        if (!type.PublishedKey.empty()) published.push_back(type.PublishedKey);
    }
    for (const ContextRequest& request : type.Requests) {
        if (!context) throw ::Platform::NullReferenceError("Reading " + std::string(type.Name) + " needs a context.");
        // An answer at once goes to the instance, which is the cell's current one now.
        if (ObjectPtr known; instance && (answers ? answers->TryGet(*context, request.Type, request.Key, known)
                                                  : context->TryGetReference(request.Type, request.Key, known))) {
            request.Store(*instance, known);
            continue;
        }
        // The request lives with its type, as long as the program: the setter points at it
        // instead of copying its store function.
        context->GetReference(request.Type, request.Key, [cell = cell(), request = &request](const ObjectPtr& value) {
            if (auto held = cell->Current.lock()) request->Store(*held, value);
        });
    }
}

}  // namespace Protobuf

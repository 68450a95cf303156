/*
 * Finds bindings by walking from a container to its parents, and makes each factory's object on
 * first use. Both resolve paths end in InstanceOf, called on the container that holds the binding,
 * so the factory resolves its own dependencies from there and the object is recorded there for
 * Dispose. The Provider, shared by the bindings of one object, carries the instance and the flags
 * that prevent a second creation and detect cycles.
 */
#include "di/Container.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "di/ResolutionError.h"
#include "di/TypeName.h"
#include "errors/Error.h"

namespace Platform::Di {

namespace {

// The objects being made right now, outermost first, across all containers: a factory resolving
// through a parent is still one chain. Main thread only.
thread_local std::vector<const std::type_info*> resolutionChain;

// Keeps the chain balanced even when a factory throws. A copy would pop an entry it never pushed,
// so copying is deleted.
class ChainEntry {
public:
    explicit ChainEntry(const std::type_info& type) { resolutionChain.push_back(&type); }
    ~ChainEntry() { resolutionChain.pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

}  // namespace

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {}

Container::~Container() = default;

std::shared_ptr<Container> Container::CreateSubContainer() {
    // Empty for a container on the stack. The child shares ownership of its parent, so the parent
    // outlives it, but the parent keeps no record of the child and does not dispose it.
    auto self = weak_from_this().lock();
    if (!self) throw InvalidOperationError("A container must be owned by a shared_ptr to have sub-containers");
    return std::make_shared<Container>(std::move(self));
}

void Container::AddBinding(const std::type_info& type, Binding binding) {
    // A second binding for a type is added beside the first, not in its place; a single resolve of
    // that type then throws.
    _bindings[std::type_index(type)].push_back(std::move(binding));
}

std::shared_ptr<void> Container::ResolveErased(const std::type_info& type, bool required) {
    const std::type_index key(type);
    for (Container* container = this; container; container = container->_parent.get()) {
        auto it = container->_bindings.find(key);
        if (it == container->_bindings.end() || it->second.empty()) continue;
        // Thrown for TryResolve too, and even when a parent has exactly one binding: the nearest
        // container with a binding decides.
        if (it->second.size() > 1)
            throw ResolutionError("Several bindings for type " + TypeName(type) + "; use ResolveAll");
        Binding binding = it->second.front();  // a copy: the factory may change the bindings
        return container->InstanceOf(binding);
    }
    if (required) throw ResolutionError("No binding for type " + TypeName(type));
    return {};
}

std::vector<std::shared_ptr<void>> Container::ResolveAllErased(const std::type_info& type) {
    const std::type_index key(type);
    // All bindings are copied before any factory runs, because a factory may add or remove
    // bindings and invalidate the iterators.
    std::vector<std::pair<Container*, Binding>> found;
    for (Container* container = this; container; container = container->_parent.get()) {
        auto it = container->_bindings.find(key);
        if (it == container->_bindings.end()) continue;
        for (const auto& binding : it->second) found.emplace_back(container, binding);
    }
    std::vector<std::shared_ptr<void>> result;
    result.reserve(found.size());
    for (const auto& [container, binding] : found)
        if (auto instance = container->InstanceOf(binding)) result.push_back(std::move(instance));
    return result;
}

std::shared_ptr<void> Container::InstanceOf(const Binding& binding) {
    Provider& provider = *binding.provider;
    if (!provider.made) {
        if (provider.resolving) {
            // The report starts where the cycle does. If D needs A, A needs B and B needs A, the
            // chain holds D, A, B and the message reads "A -> B -> A", without D.
            auto first = std::find(resolutionChain.begin(), resolutionChain.end(), provider.type);
            std::string chain;
            for (auto it = first; it != resolutionChain.end(); ++it) chain += TypeName(**it) + " -> ";
            throw ResolutionError("Circular dependency while resolving " + chain + TypeName(*provider.type));
        }
        std::shared_ptr<void> made;
        {
            provider.resolving = true;
            ChainEntry entry(*provider.type);
            try {
                made = provider.factory(*this);
            } catch (...) {
                // Without this reset, a later resolve after a failed factory would be reported as
                // a cycle.
                provider.resolving = false;
                throw;
            }
            provider.resolving = false;
        }
        if (!made) throw ResolutionError("The factory for type " + TypeName(*provider.type) + " made nothing");
        provider.instance = made;
        provider.made = true;
        // Recorded only after the factory returns, so dependencies made during the call are
        // already in the list, and the reverse walk in Dispose reaches this object before them.
        if (Rx::IDisposable* disposable = provider.asDisposable(made.get()))
            _created.emplace_back(made, disposable);
    }
    // Only an empty pointer given to BindInstance gets here; a factory that returns null has
    // thrown above.
    if (!provider.instance) return {};
    // Shares ownership of the object but points at its bound type, whose address can differ under
    // multiple inheritance. Resolve casts from void, so the pointer must already be exact.
    return std::shared_ptr<void>(provider.instance, binding.cast(provider.instance.get()));
}

void Container::UnbindAll() {
    // Moved out first: releasing an instance may run code that uses this container.
    auto bindings = std::exchange(_bindings, {});
    bindings.clear();
}

void Container::Dispose() {
    std::exception_ptr failure;
    // Newest first; something made during a Dispose is disposed as well.
    while (!_created.empty()) {
        // Taken off the list before the call, so a nested Dispose does not reach the same object
        // again. Only the first failure is kept, and it is rethrown after the rest is disposed.
        auto disposable = std::move(_created.back());
        _created.pop_back();
        try {
            disposable->Dispose();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    UnbindAll();
    if (failure) std::rethrow_exception(failure);
}

void Container::ThrowNullFactory(const std::type_info& type) {
    throw ArgumentNullError("No factory given for type " + TypeName(type));
}

}  // namespace Platform::Di

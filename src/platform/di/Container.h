#pragma once

// Container: the dependency-injection container. Main thread only; nothing here locks.
//
// Bindings:
// - BindInstance<Self, Interfaces...>(instance): an object made elsewhere, bound under Self and each
//   interface. An empty pointer binds an absent value (Resolve then returns an empty pointer).
// - Bind<Self, Interfaces...>(factory): a single instance made on first resolve by factory(container),
//   where `container` is the one holding the binding, so constructor injection is written out:
//       container.Bind<ResourceModule, IResourceModule>([](Container& c) {
//           return std::make_shared<ResourceModule>(c.Resolve<CommonResourceStorage>());
//       });
// - BindInterfaces<Self, Interfaces...>(factory): the same, bound under the interfaces only.
// However many types an object is bound under, they all resolve to the same instance.
//
// Resolution looks in this container, then in its parent, and so on; the nearest container with a
// binding for the type decides. Resolve throws ResolutionError naming the type when nothing is
// bound, when one container holds several bindings for it, or on a cycle (A needs B needs A).
// TryResolve returns an empty pointer where Resolve would find nothing. ResolveAll returns every
// bound instance of a type, this container's bindings first in binding order, then its parent's,
// skipping absent values. An instance is made in, and owned by, the container that holds its binding.
//
// Teardown: Dispose calls Rx::IDisposable::Dispose on every object this container made through a
// factory, in reverse order of creation (dependants before what they depend on), then removes all
// bindings. It never disposes an instance bound from outside or anything a parent made. UnbindAll
// only removes the bindings; what was made stays recorded for Dispose. Destroying a container
// disposes nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "rx/IDisposable.h"

namespace Platform::Di {

class Container final : public Rx::IDisposable, public std::enable_shared_from_this<Container> {
public:
    template <typename Self>
    using Factory = std::function<std::shared_ptr<Self>(Container&)>;

    Container() = default;
    explicit Container(std::shared_ptr<Container> parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    // A new container whose parent is this one; this container must be owned by a shared_ptr.
    std::shared_ptr<Container> CreateSubContainer();
    const std::shared_ptr<Container>& Parent() const { return _parent; }

    template <typename Self, typename... Interfaces>
    void BindInstance(std::shared_ptr<Self> instance) {
        auto provider = std::make_shared<Provider>(typeid(Self));
        provider->instance = std::move(instance);
        provider->made = true;
        AddBindings<Self, Self, Interfaces...>(provider);
    }

    template <typename Self, typename... Interfaces>
    void Bind(Factory<Self> factory) {
        AddBindings<Self, Self, Interfaces...>(MakeFactoryProvider<Self>(std::move(factory)));
    }

    template <typename Self, typename... Interfaces>
    void BindInterfaces(Factory<Self> factory) {
        static_assert(sizeof...(Interfaces) > 0, "BindInterfaces needs at least one interface");
        AddBindings<Self, Interfaces...>(MakeFactoryProvider<Self>(std::move(factory)));
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), true));
    }

    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), false));
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> result;
        for (auto& instance : ResolveAllErased(typeid(T))) result.push_back(std::static_pointer_cast<T>(instance));
        return result;
    }

    void UnbindAll();
    void Dispose() override;

private:
    using Caster = void* (*)(void*);
    using DisposableCaster = Rx::IDisposable* (*)(void*);

    struct Provider {
        explicit Provider(const std::type_info& madeType) : type(&madeType) {}
        const std::type_info* type;
        std::shared_ptr<void> instance;  // points at the Self object
        std::function<std::shared_ptr<void>(Container&)> factory;
        DisposableCaster asDisposable = nullptr;
        bool made = false;
        bool resolving = false;
    };

    struct Binding {
        std::shared_ptr<Provider> provider;
        Caster cast;  // from the Self object to the bound type
    };

    template <typename Self, typename To>
    static void* CastTo(void* object) {
        return static_cast<void*>(static_cast<To*>(static_cast<Self*>(object)));
    }

    template <typename Self>
    static Rx::IDisposable* AsDisposable(void* object) {
        if constexpr (std::is_base_of_v<Rx::IDisposable, Self>)
            return static_cast<Self*>(object);
        else if constexpr (std::is_polymorphic_v<Self>)
            return dynamic_cast<Rx::IDisposable*>(static_cast<Self*>(object));  // a factory may make a subclass
        else
            return nullptr;
    }

    template <typename Self>
    std::shared_ptr<Provider> MakeFactoryProvider(Factory<Self> factory) {
        if (!factory) ThrowNullFactory(typeid(Self));
        auto provider = std::make_shared<Provider>(typeid(Self));
        provider->factory = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return factory(container);
        };
        provider->asDisposable = &AsDisposable<Self>;
        return provider;
    }

    template <typename Self, typename... Keys>
    void AddBindings(const std::shared_ptr<Provider>& provider) {
        static_assert((std::is_convertible_v<Self*, Keys*> && ...), "Self must implement every bound interface");
        (AddBinding(typeid(Keys), Binding{provider, &CastTo<Self, Keys>}), ...);
    }

    void AddBinding(const std::type_info& type, Binding binding);
    std::shared_ptr<void> ResolveErased(const std::type_info& type, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllErased(const std::type_info& type);
    std::shared_ptr<void> InstanceOf(const Binding& binding);
    [[noreturn]] static void ThrowNullFactory(const std::type_info& type);

    std::shared_ptr<Container> _parent;
    std::unordered_map<std::type_index, std::vector<Binding>> _bindings;
    std::vector<std::shared_ptr<Rx::IDisposable>> _created;  // in creation order
};

}  // namespace Platform::Di

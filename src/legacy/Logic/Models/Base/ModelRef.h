#pragma once

// A lazy reference to a config model by name. The model is looked up in the database on first
// use and kept in this value (a copy made before that looks it up again). No stored model uses it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Logic/Models/Base/IModelDatabase.h"
#include "errors/Error.h"

namespace Logic::Models::Base {

template <typename T>
class ModelRef final {
public:
    ModelRef() = default;
    // A reference to this model (no database needed); a null model gives an invalid reference.
    ModelRef(const T* model) : _name(model ? model->Name : std::nullopt), _model(model) {}
    ModelRef(std::optional<std::string> name, std::shared_ptr<const IModelDatabase> models)
        : _models(std::move(models)), _name(std::move(name)) {}

    bool IsValid() const { return _name && !_name->empty(); }
    const std::optional<std::string>& Name() const { return _name; }

    // Looks the model up once (a name the database has not loaded raises its error); whether
    // there is one.
    bool TryGetValue(const T*& model) const {
        if (!_model && IsValid() && _models) _model = &_models->template GetModel<T>(_name);
        model = _model;
        return _model != nullptr;
    }
    // InvalidOperationError "Failed to get model: '<name>'" when there is none.
    const T& Value() const {
        const T* model = nullptr;
        if (!TryGetValue(model)) throw ::Platform::InvalidOperationError("Failed to get model: '" + _name.value_or("") + "'");
        return *model;
    }
    const T* GetValueOrDefault() const {
        const T* model = nullptr;
        TryGetValue(model);
        return model;
    }
    explicit operator const T&() const { return Value(); }

    // By name only.
    bool operator==(const ModelRef& other) const { return _name == other._name; }
    std::size_t GetHashCode() const { return _name ? std::hash<std::string>{}(*_name) : 0; }

    // The model's text when it resolves (a name that does not resolve is shown as the name),
    // else the name, else "Invalid".
    std::string ToString() const {
        const T* model = nullptr;
        try {
            TryGetValue(model);
        } catch (const ::Platform::Error&) {
            model = nullptr;
        }
        if (model) {
            if constexpr (requires { model->ToString(); }) return model->ToString();
            else return model->Name.value_or("");
        }
        return IsValid() ? *_name : "Invalid";
    }

private:
    std::shared_ptr<const IModelDatabase> _models;
    std::optional<std::string> _name;
    mutable const T* _model = nullptr;
};

}  // namespace Logic::Models::Base

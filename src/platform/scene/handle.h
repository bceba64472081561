/// Weak references to nodes and components. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

namespace quib {

/// Whether an object still exists. Shared by the object and its handles, and outlives the object.
class Life {
public:
    Life() = default;
    Life(const Life& other) : record(other.record) {
        if (record) ++record->users;
    }
    Life(Life&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Life() {
        if (record && --record->users == 0) delete record;
    }

    bool IsAlive() const { return record && record->isAlive; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    struct Record {
        int users = 1;
        bool isAlive = true;
    };
    Record* record = nullptr;
};

/// Anything that a Handle can refer to.
class Object {
public:
    Object() { life.record = new Life::Record; }
    virtual ~Object() { EndLife(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Life& GetLife() const { return life; }
    bool IsAlive() const { return life.IsAlive(); }
    /// What error messages call this object.
    virtual std::string Describe() const;

protected:
    /// Empties every handle to this object.
    void EndLife() { life.record->isAlive = false; }

private:
    Life life;
};

/// Reports an error that ended one of an object's callbacks or routines.
void ReportError(const Object* source, const std::exception& error);

/// Runs a callback so that an error ends it alone and the game goes on.
template <class Callback>
void Guarded(const Object* source, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportError(source, error);
    }
}

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// Reads as empty once its target is destroyed; using an empty one throws. A header that only
/// stores a handle may forward-declare T.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : target(object), life(object ? object->GetLife() : Life()) {}
    template <class U>
        requires requires(U& object) {
            object.GetLife();
            requires std::convertible_to<U*, T*>;
        }
    Handle(U& object) : Handle(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The target, or null.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const {
        if (!life.IsAlive()) ThrowEmptyHandle(typeid(Handle));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a derived type; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace quib

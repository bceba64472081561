#pragma once

#include "platform/scene/component.h"
#include "platform/scene/stage.h"

namespace quib {

/// The base of a component of which the loaded scenes hold one: `class Bank : public
/// Singleton<Bank>`.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// The one that exists, awake or not; empty while there is none.
    static Handle<T> Instance() {
        static Handle<T> instance;
        if (!instance) instance = static_cast<T*>(Stage::FindExact(typeid(T)));
        return instance;
    }
};

}  // namespace quib

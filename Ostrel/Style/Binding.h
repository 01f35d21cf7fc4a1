#pragma once
// A value owned by the caller that a control reads and, where it says so,
// writes: a getter and a setter. constant() reads one value and ignores
// writes; stored() reads and writes a shared cell (handy for hosts and tests).
#include <functional>
#include <memory>

namespace ostrel {

template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    T value() const { return get ? get() : T{}; }
    void write(const T& newValue) const
    {
        if (set) set(newValue);
    }

    static Binding constant(T value)
    {
        return {[value] { return value; }, [](const T&) {}};
    }
    static Binding stored(std::shared_ptr<T> cell)
    {
        return {[cell] { return *cell; }, [cell](const T& v) { *cell = v; }};
    }
};

} // namespace ostrel

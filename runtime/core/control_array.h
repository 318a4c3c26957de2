#pragma once
// Controls that share a name and are told apart by Index. Addressing an element
// that does not exist is a run-time error, like any other.
#include <map>

#include "runtime/core/runtime_error.h"

namespace kestrav {

template <class T>
class ControlArray {
public:
    // Elements may be added in any order (layouts list them front to back).
    void add(int index, T& element) { elements_[index] = &element; }
    void clear() { elements_.clear(); }

    T& operator()(int index) const { return Item(index); }
    T& Item(int index) const {
        const auto it = elements_.find(index);
        if (it == elements_.end()) throw RuntimeError(ErrorKind::IndexOutOfRange);
        return *it->second;
    }
    int lowerBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int upperBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

private:
    std::map<int, T*> elements_;
};

}  // namespace kestrav

#pragma once
// Controls that share a name and are told apart by Index. Addressing an element
// that does not exist is a run-time error, like any other.
#include <vector>

#include "runtime/core/runtime_error.h"

namespace kestrav {

template <class T>
class ControlArray {
public:
    void add(int index, T& element) {
        if (elements_.empty()) lowerBound_ = index;
        elements_.resize(static_cast<std::size_t>(index - lowerBound_ + 1), nullptr);
        elements_[static_cast<std::size_t>(index - lowerBound_)] = &element;
    }
    void clear() { elements_.clear(); }

    T& operator()(int index) const { return Item(index); }
    T& Item(int index) const {
        const long offset = long(index) - lowerBound_;
        if (offset < 0 || offset >= long(elements_.size()) || !elements_[std::size_t(offset)])
            throw RuntimeError(ErrorKind::IndexOutOfRange);
        return *elements_[std::size_t(offset)];
    }
    int lowerBound() const { return lowerBound_; }
    int upperBound() const { return lowerBound_ + int(elements_.size()) - 1; }

private:
    int lowerBound_ = 0;
    std::vector<T*> elements_;
};

}  // namespace kestrav

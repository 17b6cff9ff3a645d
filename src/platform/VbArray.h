#pragma once

#include "RuntimeError.h"

#include <vector>

// A one-dimensional array counted from 0 as the calculation keeps its
// quantities: unallocated until sized, sized by its upper bound, and an
// index outside it is run-time error 9, not undefined behaviour.
template <typename T>
class VbArray {
public:
    // Sizes the array to 0..upper, every element the type's empty value.
    void ReDim(int upper) { data_.assign(size(upper), Slot{}); allocated_ = true; }
    // Sizes it to 0..upper keeping the elements both sizes share.
    void ReDimPreserve(int upper) { data_.resize(size(upper), Slot{}); allocated_ = true; }

    bool allocated() const { return allocated_; }
    int UBound() const
    {
        check(0);
        return static_cast<int>(data_.size()) - 1;
    }

    T& operator()(int i)
    {
        check(i);
        return data_[static_cast<std::size_t>(i)].value;
    }
    const T& operator()(int i) const
    {
        check(i);
        return data_[static_cast<std::size_t>(i)].value;
    }

private:
    // Each element in a slot of its own, so that an array of flags hands out
    // references like any other (a vector of bool would not).
    struct Slot {
        T value{};
    };

    static std::size_t size(int upper)
    {
        if (upper < 0)
            throw RuntimeError::standard(RuntimeError::Subscript);
        return static_cast<std::size_t>(upper) + 1;
    }
    void check(int i) const
    {
        if (!allocated_ || i < 0 || static_cast<std::size_t>(i) >= data_.size())
            throw RuntimeError::standard(RuntimeError::Subscript);
    }

    std::vector<Slot> data_;
    bool allocated_ = false;
};

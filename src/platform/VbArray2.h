#pragma once

#include "RuntimeError.h"

#include <vector>

// A two-dimensional array counted from 0 in both dimensions, as VbArray:
// unallocated until sized, an index outside it is run-time error 9.
template <typename T>
class VbArray2 {
public:
    // Sizes the array to 0..upper1 by 0..upper2, every element empty.
    void ReDim(int upper1, int upper2)
    {
        check(upper1, upper2, true);
        rows_ = upper1 + 1;
        cols_ = upper2 + 1;
        data_.assign(static_cast<std::size_t>(rows_ * cols_), T{});
        allocated_ = true;
    }
    // Sizes it anew keeping the elements both sizes share.
    void ReDimPreserve(int upper1, int upper2)
    {
        VbArray2 resized;
        resized.ReDim(upper1, upper2);
        for (int i = 0; i < rows_ && i <= upper1; ++i)
            for (int j = 0; j < cols_ && j <= upper2; ++j)
                resized(i, j) = (*this)(i, j);
        *this = std::move(resized);
    }

    bool allocated() const { return allocated_; }
    // The upper bound of dimension 1 or 2.
    int UBound(int dimension) const
    {
        if (!allocated_ || dimension < 1 || dimension > 2)
            throw RuntimeError::standard(RuntimeError::Subscript);
        return (dimension == 1 ? rows_ : cols_) - 1;
    }

    T& operator()(int i, int j)
    {
        check(i, j, false);
        return data_[static_cast<std::size_t>(i * cols_ + j)];
    }
    const T& operator()(int i, int j) const
    {
        check(i, j, false);
        return data_[static_cast<std::size_t>(i * cols_ + j)];
    }

private:
    void check(int i, int j, bool sizing) const
    {
        const bool bad = sizing ? (i < 0 || j < 0) : (!allocated_ || i < 0 || j < 0 || i >= rows_ || j >= cols_);
        if (bad)
            throw RuntimeError::standard(RuntimeError::Subscript);
    }

    std::vector<T> data_;
    int rows_ = 0;
    int cols_ = 0;
    bool allocated_ = false;
};

#pragma once

#include "Variant.h"

#include <optional>
#include <vector>

// A value as the grid driver's column settings take it: empty, one value, or
// a list counted from 0 whose entries are values or missing (the marker an
// omitted argument leaves). The driver keeps each setting as it was passed
// and reads its entries column by column, so a short list fails only at the
// columns it lacks.
class ListVariant {
public:
    // An entry of a list; nothing is the missing-value marker.
    using Entry = std::optional<Variant>;

    ListVariant() = default;
    // One value, not a list.
    ListVariant(const Variant& value) : value_(value) {}
    // A list of entries counted from 0: ListVariant::list({12.5, 15, std::nullopt}).
    static ListVariant list(std::vector<Entry> entries);

    bool isList() const { return list_.has_value(); }
    // Neither a list nor a value.
    bool isEmpty() const { return !isList() && value_.isEmpty(); }
    // The value of a setting that is not a list; a list is error 13.
    const Variant& value() const;
    // The highest index of a list; a setting that is not a list is error 13.
    int UBound() const;
    // Entry i of a list, missing or not: error 13 when the setting is no
    // list, error 9 when i lies outside it.
    const Entry& entry(int i) const;
    // The value of entry i; a missing entry converts to nothing (error 13).
    const Variant& operator()(int i) const;

    bool operator==(const ListVariant&) const = default;

private:
    Variant value_;
    std::optional<std::vector<Entry>> list_;
};

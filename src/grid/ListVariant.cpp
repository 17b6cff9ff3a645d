/*
 * Checks every access against the setting's shape. Reading a list as one value, or one value as a
 * list, raises type mismatch, and so does reading a missing entry as a value. An index outside 0
 * to UBound raises a subscript error.
 */
#include "ListVariant.h"

#include "RuntimeError.h"

ListVariant ListVariant::list(std::vector<Entry> entries)
{
    ListVariant result;
    result.list_ = std::move(entries);
    return result;
}

const Variant& ListVariant::value() const
{
    if (isList())
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    return value_;
}

int ListVariant::UBound() const
{
    if (!isList())
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    // An empty list gives -1, so entry rejects every index.
    return static_cast<int>(list_->size()) - 1;
}

const ListVariant::Entry& ListVariant::entry(int i) const
{
    if (i < 0 || i > UBound())
        throw RuntimeError::standard(RuntimeError::Subscript);
    return (*list_)[static_cast<std::size_t>(i)];
}

const Variant& ListVariant::operator()(int i) const
{
    const Entry& e = entry(i);
    if (!e)
        throw RuntimeError::standard(RuntimeError::TypeMismatch);
    return *e;
}

#pragma once

class Connection;

// Groups the writes of one command so that they reach the file together.
// Scopes nest: an inner scope commits with the outer one, so a member that
// writes many single values opens a scope and callers may wrap several such
// members in one of their own.
//
// A scope left without commit() (an error on the way) undoes its own writes,
// unless it was opened with KeepWrites: then what was written before the
// error stays, as for writers that report how far they got.
class TransactionScope {
public:
    enum class OnError { Undo, KeepWrites };

    explicit TransactionScope(Connection& connection, OnError onError = OnError::Undo);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();

private:
    Connection& connection_;
    OnError onError_;
    // Whether the scope holds an open savepoint: a keeping scope inside an
    // open transaction opens none, as it has nothing of its own to end.
    bool open_;
};

#include "TransactionScope.h"

#include "Connection.h"

TransactionScope::TransactionScope(Connection& connection, OnError onError)
    : connection_(connection), onError_(onError), open_(connection.beginScope(onError == OnError::KeepWrites))
{
}

TransactionScope::~TransactionScope()
{
    if (!open_)
        return;
    try {
        connection_.endScope(onError_ == OnError::KeepWrites);
    } catch (...) {
        // Unwinding from another error: the failure to end the scope can't
        // be reported better than the error already on its way.
    }
}

void TransactionScope::commit()
{
    if (!open_)
        return;
    open_ = false;
    connection_.endScope(true);
}

#include "TransactionScope.h"

#include "Connection.h"

TransactionScope::TransactionScope(Connection& connection)
    : connection_(connection)
{
    connection_.beginScope();
}

TransactionScope::~TransactionScope()
{
    if (!open_)
        return;
    try {
        connection_.endScope(false);
    } catch (...) {
        // Unwinding from another error: the failure to undo can't be
        // reported better than the error already on its way.
    }
}

void TransactionScope::commit()
{
    if (!open_)
        return;
    open_ = false;
    connection_.endScope(true);
}

#include "RunContext.h"

#include "RuntimeError.h"

namespace {
RunContext* installedContext = nullptr;
}

RunContext& RunContext::current()
{
    if (!installedContext)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Kein Laufzeitkontext eingerichtet"));
    return *installedContext;
}

bool RunContext::installed()
{
    return installedContext != nullptr;
}

void RunContext::install(RunContext* context)
{
    installedContext = context;
}

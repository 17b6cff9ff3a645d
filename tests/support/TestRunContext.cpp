#include "TestRunContext.h"

TestRunContext::TestRunContext()
    : previous_(RunContext::installed() ? &RunContext::current() : nullptr)
{
    RunContext::install(this);
}

TestRunContext::~TestRunContext()
{
    RunContext::install(previous_);
}

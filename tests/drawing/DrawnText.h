#pragma once

#include "Recorder.h"

#include <gtest/gtest.h>

// The first text a recorder holds with exactly these characters; fails the
// running test when it holds none.
inline DrawOp drawnText(const Recorder& recorder, const QString& text)
{
    if (const DrawOp* op = recorder.findText(text))
        return *op;
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return {};
}

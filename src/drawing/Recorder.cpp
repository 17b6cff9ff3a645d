#include "Recorder.h"

#include <utility>

Recorder::Recorder(Kind kind, Length width, Length height, double dotsPerInch, QString name)
    : kind_(kind), width_(width), height_(height), dotsPerInch_(dotsPerInch), name_(std::move(name))
{
}

std::vector<DrawOp> Recorder::texts() const
{
    std::vector<DrawOp> texts;
    for (const DrawOp& op : ops_)
        if (op.kind == DrawOp::Kind::Text)
            texts.push_back(op);
    return texts;
}

const DrawOp* Recorder::findText(const QString& text) const
{
    for (const DrawOp& op : ops_)
        if (op.kind == DrawOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

QStringList Recorder::log() const
{
    QStringList lines;
    for (const DrawOp& op : ops_)
        lines << op.describe();
    return lines;
}

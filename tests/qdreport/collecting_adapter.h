#pragma once
// A line-printer adapter that keeps every line it is given ("<image>" for an
// image) and prints everything.

#include "qdreport/LinePrinterProxyAdapter.h"

#include <string>
#include <vector>

namespace reporttest {

struct CollectingAdapter : qdreport::AbstractLinePrinterAdapter
{
    std::vector<std::string> lines;
    bool printText(const std::string& line) override
    {
        lines.push_back(line);
        return true;
    }
    bool printFramebuffer(const device::component::LinePrinterFrameBuffer&) override
    {
        lines.push_back("<image>");
        return true;
    }
    device::component::ELinePrinterType getPrinterType() override
    {
        return device::component::eLinePrinterTypeL43;
    }
};

} // namespace reporttest

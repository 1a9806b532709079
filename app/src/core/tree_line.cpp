#include "core/tree_line.h"

namespace core {

void append_tree_line(std::string& out, int depth, const std::string& text, int kind)
{
    const std::string indent(depth > 0 ? std::size_t(depth) * 2 : 0, ' ');
    if (kind != 1) {
        out += indent;
        out += depth > 0 ? "|\n" : "O\n";
    }
    out += indent;
    if (kind == 0)
        out += "|-+ ";
    else if (kind == 1)
        out += "|-> ";
    out += text;
    out += '\n';
}

} // namespace core

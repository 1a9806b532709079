#include "util/Spreadsheet.h"

#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "core/io/whole_file.h"

namespace util {

Spreadsheet::Spreadsheet(const std::string& path, const std::string& separator) : m_separator(separator)
{
    if (!path.empty()) {
        bool isNew = false;
        openForAppend(path, isNew);
    }
}

Spreadsheet::~Spreadsheet()
{
    close();
}

bool Spreadsheet::open(const std::string& path)
{
    m_stream.reset();
    m_whole = std::make_unique<core::io::whole_file>(path);
    return m_whole->is_open();
}

bool Spreadsheet::openForAppend(const std::string& path, bool& isNew)
{
    const core::io::path_spec file(path);
    isNew = !file.exists();
    m_whole.reset();
    m_stream = file.create_output_stream(core::io::AppendAlways);
    return m_stream->is_open();
}

bool Spreadsheet::close()
{
    m_stream.reset();
    m_whole.reset();
    return true;
}

bool Spreadsheet::addRow(const Row& row)
{
    m_rows.push_back(row);
    return true;
}

bool Spreadsheet::addEmptyRow()
{
    m_rows.emplace_back(m_columnCount);
    return true;
}

bool Spreadsheet::setCell(std::uint32_t row, std::uint32_t column, const std::string& value)
{
    if (row >= m_rows.size() || column >= m_columnCount || column >= m_rows[row].size())
        return false;
    m_rows[row][column] = value;
    return true;
}

void Spreadsheet::padRows()
{
    for (Row& row : m_rows)
        if (row.size() < m_columnCount)
            row.resize(m_columnCount);
}

bool Spreadsheet::setHeader(const Row& names)
{
    m_columnNames = names;
    if (m_columnCount < names.size()) {
        m_columnCount = static_cast<std::uint32_t>(names.size());
        padRows();
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        m_columnIndex.emplace(names[i], static_cast<std::int32_t>(i));
    m_rows.push_back(names);
    return true;
}

bool Spreadsheet::setCellAt(const std::string& value, std::uint32_t column, std::uint32_t row)
{
    if (m_columnCount <= column) {
        m_columnCount = column + 1;
        padRows();
    }
    if (row == kAppendRow) {
        addEmptyRow();
        setCell(static_cast<std::uint32_t>(m_rows.size() - 1), column, value);
        return true;
    }
    if (row >= m_rows.size())
        return false;
    setCell(row, column, value);
    return true;
}

bool Spreadsheet::setCellByName(const std::string& value, const std::string& name, std::uint32_t row)
{
    const auto found = m_columnIndex.find(name);
    if (found == m_columnIndex.end())
        return false;
    if (row == kAppendRow) {
        addEmptyRow();
        row = static_cast<std::uint32_t>(m_rows.size() - 1);
    }
    setCell(row, static_cast<std::uint32_t>(found->second), value);
    return true;
}

void Spreadsheet::appendCell(std::string& out, const std::string& cell) const
{
    const bool quoted = (!m_separator.empty() && cell.find(m_separator) != std::string::npos) ||
                        cell.find_first_of("\"\r\n") != std::string::npos;
    if (!quoted) {
        out += cell;
    } else {
        out += '"';
        for (const char c : cell) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += m_separator;
}

std::string Spreadsheet::toText() const
{
    std::string text;
    for (const Row& row : m_rows) {
        for (const std::string& cell : row)
            appendCell(text, cell);
        text += m_lineEnd;
    }
    return text;
}

bool Spreadsheet::write(bool noByteOrderMark)
{
    static const unsigned char kByteOrderMark[2] = {0xFF, 0xFE};
    const std::string text = toText();
    if (m_whole) {
        const bool whole = (noByteOrderMark || m_whole->write(kByteOrderMark, 2)) && m_whole->write(text) &&
                           m_whole->commit();
        m_whole.reset();
        return whole;
    }
    if (!m_stream || !m_stream->is_open())
        return false;
    if (!noByteOrderMark && !m_stream->write(kByteOrderMark, 2))
        return false;
    return text.empty() || m_stream->write(text);
}

} // namespace util

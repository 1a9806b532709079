#pragma once
// A table of text cells held in memory and written in one piece as a
// character-separated file: every cell is followed by the separator (the last
// cell of a row too), every row by "\r\n". Cells holding the separator, a
// double quote, CR or LF are written in double quotes with inner quotes
// doubled; all other text is written as it is (8-bit, as given).
//
//   auto table = std::make_shared<util::Spreadsheet>("", ",");
//   table->addRow({"Name", "Value"});
//   table->open(path);
//   table->write(true);   // true: no byte-order mark
//   table->close();
//
// Not copied; one thread fills and writes a table at a time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::io {
class file_output_stream;
class whole_file;
}

namespace util {

class Spreadsheet
{
public:
    using Row = std::vector<std::string>;

    // Row value that makes setCellAt and setCellByName append a row.
    static constexpr std::uint32_t kAppendRow = 0x7fffffff;

    // A non-empty path is opened for appending (openForAppend).
    Spreadsheet(const std::string& path, const std::string& separator);
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // Opens the file to be written whole by the next write(): the table goes
    // to a temporary file beside it, which then replaces the file; a write
    // that fails leaves no file (an older one as it was). Replaces a stream
    // already held.
    bool open(const std::string& path);
    // Opens the file for appending, created when missing; isNew tells whether
    // it did not exist before.
    bool openForAppend(const std::string& path, bool& isNew);
    // Drops the stream (a file opened by open() and not written is not
    // made); always true.
    bool close();

    void setSeparator(const std::string& separator) { m_separator = separator; }

    std::uint32_t getRowCount() const { return static_cast<std::uint32_t>(m_rows.size()); }
    // -1 for an empty table.
    std::int32_t getLastRowIndex() const { return static_cast<std::int32_t>(m_rows.size()) - 1; }
    std::uint32_t getColumnCount() const { return m_columnCount; }
    const std::vector<Row>& rows() const { return m_rows; }

    // Appends a copy of the row; the column count stays.
    bool addRow(const Row& row);
    // Appends a row of column-count empty cells.
    bool addEmptyRow();
    // Sets an existing cell; false, nothing changed, when the row does not
    // exist, the column is not below the column count or the row is shorter.
    bool setCell(std::uint32_t row, std::uint32_t column, const std::string& value);
    // Names the columns: widens the table to the names, enters each name's
    // first position into the column index and appends the names as a row.
    bool setHeader(const Row& names);
    // Widens the table to the column when needed. With kAppendRow a new row
    // is appended and true returned; otherwise false for a row beyond the
    // table, true for one inside it (also when that row is too short).
    bool setCellAt(const std::string& value, std::uint32_t column, std::uint32_t row);
    // False for a name setHeader did not enter; otherwise as setCellAt.
    bool setCellByName(const std::string& value, const std::string& name, std::uint32_t row);

    // Writes the table to the open stream, preceded by the bytes FF FE unless
    // noByteOrderMark. False without a stream and when a write fails; a file
    // opened by open() is then complete under its name, or not there.
    bool write(bool noByteOrderMark);
    // The table as write() sends it, without the byte-order mark.
    std::string toText() const;

private:
    void padRows();
    void appendCell(std::string& out, const std::string& cell) const;

    std::string m_separator;
    const std::string m_lineEnd = "\r\n";
    std::uint32_t m_columnCount = 0;
    std::shared_ptr<core::io::file_output_stream> m_stream;
    std::unique_ptr<core::io::whole_file> m_whole;
    Row m_columnNames;
    std::vector<Row> m_rows;
    std::map<std::string, std::int32_t> m_columnIndex;
};

} // namespace util

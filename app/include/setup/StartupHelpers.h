#pragma once
// Helpers of the program entry that run before the components exist: crash
// signals, Qt's messages, the database folders of a database-creation run and
// the test-kit method files in the data root.

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <string>

class QMessageLogContext;

// Crash signals: quit, illegal instruction, abort, bus error, floating-point
// error, segmentation fault, file size limit, bad system call. Terminate and
// interrupt are not among them: they end the event loop in order (see
// setup/TerminationSignals.h).
inline constexpr int kCrashSignals[] = {3, 4, 6, 7, 8, 11, 25, 31};

// Installs crashSignalHandler for every crash signal.
void installCrashHandlers();

// Writes "Crash error: sigal number(<n>)" to standard error and to the crash
// log file, using only async-signal-safe calls, then lets the signal take its
// default action. A signal arriving while the handler runs returns at once.
void crashSignalHandler(int signal);

// Opens the file that crash lines are appended to (the current log file);
// call it again after the log file has changed. An empty path closes it.
void setCrashLogFile(const std::string& path);

// The line qtMessageHandler logs on "ALWAYS":
// "QmlQt..<type>: <text> (<file without folders>:<line>, <function>)".
std::string formatQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// Creates the database folder (up to three attempts); when it was created
// and a backup folder exists, removes that with its contents; then creates
// the backup folder. True when the database folder was created and the
// removal, if any, succeeded.
bool createDatabaseDirectories();

// Completes or drops a test-kit update that a stop cut short
// (importexport::WatertestMethodSet::finish), then brings the test-kit method
// folders of the data root up to date from the installation's
// "resources/uvspec/" folders (first "*.xml" file by name of each), both
// folders replaced as one set. Logs its copy results.
void copyWatertestMethods();

// Date of a method file's base name "TKyyyymmdd_...": year from character 3,
// month from 7, day from 9 (counted from 1). A part that is no number or out
// of range gives 0.
void parseMethodFileDate(const std::string& name, int& year, std::uint8_t& month, std::uint8_t& day);

// True when the first method file of the data folder is dated the same as or
// later than that of the installation folder. A folder without a method file
// is never current, so that the data root is refreshed.
bool isMethodCopyCurrent(const std::string& installationFolder, const std::string& dataFolder);

// Removes a folder (with its contents when recursive); true when it is gone.
bool removeDirectory(const std::string& path, bool recursive);

// A wide text (not null) as UTF-8.
std::string toUtf8String(const wchar_t* text);

#pragma once
// The certified service-tool files in the service import folder: "orv-db"
// XML databases sealed with an MD5 "checksum", each named with the tag of
// its record kind ("_PA_", "_WA_", "_SL_", "_DIAG_") in its base name.
//
// A candidate lies directly in the import folder, is a regular file (or a
// link to one), has an extension that contains "xml" (case-sensitive: ".xml"
// and ".xmlx" pass, ".XML" and ".xml.bak" do not) and a base name that
// contains the tag. Candidates are taken in byte order of their names; only
// the first is opened, and within it only the first resource of the record's
// class. The files are data: they are parsed, never run.

#include "result/ServiceToolRecords.h"

#include <string>

namespace remoteservice {

// The first candidate for the tag in the import folder (its full path), or
// the empty text when there is none.
std::string findCertifiedToolFile(const std::string& tag);

// Finds, checks and converts the tool file of the tag into record; on false
// the record is as the caller passed it. holder names the class in the log
// lines ("ServiceToolsDelegate" or "ServiceDiagToolsDelegate").
bool loadCertifiedToolRecord(const char* holder, const std::string& tag, coreex::abstractrecord& record);

} // namespace remoteservice

#pragma once
// The folders of the service tools under the data root: the service root
// "service/" with its export, import, log and results sub-folders. Each
// function makes sure of the root, then of its own sub-folder: an existing
// directory (or a link to one) is left as it is, a missing one is created
// with its missing parents. A folder that cannot be made is logged by
// core::io::path_spec and stops nothing; the writer into it fails later.

#include <string>

// The start-up's folders, in this order.
void ensureServiceExportDirectory();
void ensureServiceImportDirectory();
void ensureServiceLogDirectory();
// The results folder, made sure of before a result file is written; path
// receives its path (mapped into the data root, ending in "/"), also when
// it could not be made.
void ensureServiceDirectories(std::string& path);

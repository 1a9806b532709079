#pragma once
// Folders of the service tools under the data root: "service/" with its
// export, import, log and results sub-folders. Each function creates the service
// folder when it is missing, then its sub-folder when that is missing.

void createServiceExportFolder();
void createServiceImportFolder();
void createServiceLogFolder();
void createServiceResultsFolder();

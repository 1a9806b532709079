#pragma once
// The import sub-screen of a method list: the method files of one analysis
// type in the stick's folder for it, one of which replaces the method at the
// target position. The file is checked (size, analysis type, checksum),
// fitted to the position (method id, barcode, a blank to be measured, on the
// VIS edition the inactive wavelengths), sealed in a temporary file and
// imported on a pool thread behind the waiting popup. GUI thread otherwise;
// the screen closes only the popups it opened.

#include "context/shared/ContextBase.h"
#include "core/io/pinned_dir.h"
#include "model/MethodListModel.h"

#include <QMetaObject>
#include <QSortFilterProxyModel>

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace importexport::component {
class ImportExportProxy;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class ImportAndExportMethodListContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::MethodListModel* model READ getModel CONSTANT)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel CONSTANT)
    Q_PROPERTY(bool isEditMode READ getIsEditMode WRITE setIsEditMode NOTIFY isEditModeChanged)
    // Under the list: that files named like method files were left out (a
    // link, a pipe or a device); empty when none was.
    Q_PROPERTY(QString leftOutText READ leftOutText CONSTANT)
public:
    static constexpr char kPage[] = "ImportAndExportSubPage.qml";
    // Files above this size are refused before they are read.
    static constexpr std::int64_t kMaxFileBytes = 1049599;

    // Outcomes of an import: 0 stored, 1 not a method of the type or a
    // checksum that does not match, 3 too large, 100 no room on the data root
    // (for the adapted file or in the store), 101 the stick gone, 102 the
    // file or its folder a link on the stick (or of another file system);
    // others from the importer.
    enum Status : int
    {
        kStored = 0,
        kRefused = 1,
        kTooLarge = 3,
        kNoRoom = 100,
        kStickMissing = 101,
        kLink = 102,
    };

    ImportAndExportMethodListContext(hmi::ContextManager* contextManager, int analysisType,
                                     const std::string& targetMethodId, const QString& targetMethodName,
                                     int targetPosition);

    // "Scan_My method_a_b.xml" -> "My method".
    static QString rowName(const QString& fileName);
    // Checks and imports one file into the target method id. The imported
    // title is set from the file once it passed its checks.
    struct ImportRequest
    {
        std::string path;
        int analysisType = 0;
        std::string targetMethodId;
        bool visEdition = false;
        std::string temporaryPath; // the sealed copy handed to the importer
    };
    static int importFile(const ImportRequest& request,
                          const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                          const std::shared_ptr<importexport::component::ImportExportProxy>& importer,
                          std::string& importedTitle);
    // VIS edition: inactive wavelengths below 330.0 nm become 400.0, an
    // inactive correction wavelength 840.0.
    static void repairInactiveWavelengths(const pugi::xml_node& wavePathStep);

    const std::vector<core::io::pinned_dir::listed_file>& files() const { return m_files; }
    // How many names of method files stand on the stick for no regular file.
    int leftOut() const { return m_leftOut; }
    QString leftOutText() const;
    bool methodListChanged() const { return m_methodListChanged; }
    // Leaving the stack closes the popups this screen opened.
    void onContextPop() override { closeOwnPopups(); }

public Q_SLOTS:
    model::MethodListModel* getModel() const { return m_model; }
    QSortFilterProxyModel* getSortedModel() const { return nullptr; }
    bool getIsEditMode() const { return m_isEditMode; }
    void setIsEditMode(bool isEditMode);
    void rowClicked(int index);
    void goHomeFunction() { Q_EMIT goHome(); }
    void goBackButtonEvent();
    void importExportClick() {}
    void isUsbMemoryStickConnected(bool state);

Q_SIGNALS:
    void goBack();
    void goHome();
    void updateNormalMethodlist();
    void isEditModeChanged();
    void isExportModeChanged();

private:
    // Lists the type folder's method files: the regular files of the stick
    // itself, read below its held root (a link, a pipe or a device is left
    // out, and counted). False when the folder on the stick, or its mount
    // point, is a link (nothing listed).
    bool listImportFiles();
    void importRow(int row);
    void showOutcome(int status, int row, const std::string& importedTitle);
    void onUsbStickRemoved();
    void dropStickConnection();
    void leaveAfterAnswer(int result);
    void closeOwnPopups();

    model::MethodListModel* m_model = nullptr; // child
    model::TextRows m_rows;
    int m_analysisType;
    QString m_targetMethodName;
    std::string m_targetMethodId;
    std::vector<core::io::pinned_dir::listed_file> m_files;
    int m_leftOut = 0;
    std::string m_folder;
    int m_targetPosition;
    bool m_isEditMode = false;
    bool m_methodListChanged = false;
    bool m_importing = false;
    QString m_importedMethodTitle;
    QMetaObject::Connection m_stickConnection;
    std::vector<std::int32_t> m_popups;
};

} // namespace context

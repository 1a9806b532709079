#pragma once
// The method list screen: the 20 method slots of one analysis type (list
// types 1 photometric, 2 scan, 3 quantification, 4 colour) or the user's
// favourites (9). A row opens the method's parameter screen, in start mode
// also starting it; the slot lists import and export single methods through
// a USB stick. Every row keeps its slot: a slot whose method cannot be read
// is an empty row that takes no click; a favourite that cannot be read is
// left out of the rows and of the click table alike. GUI thread only; the
// export runs on a pool thread behind the waiting popup.

#include "context/shared/ContextBase.h"
#include "importexport/SlotListXml.h"
#include "model/MethodListModel.h"

#include <QSortFilterProxyModel>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class MethodListContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::MethodListModel* model READ getModel NOTIFY isModelChanged)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel CONSTANT)
    Q_PROPERTY(bool isEditMode READ getIsEditMode WRITE setIsEditMode NOTIFY isEditModeChanged)
    Q_PROPERTY(bool isImportOrExportMode READ getIsImportOrExportMode WRITE setIsImportOrExportMode NOTIFY
                   isImportOrExportModeChanged)
    Q_PROPERTY(bool isUsbMemoryStickConnected READ isUsbMemoryStickConnected WRITE
                   setIsUsbMemoryStickConnected NOTIFY isUsbMemoryStickConnectedChanged)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
public:
    static constexpr char kListPage[] = "List_method.qml";
    static constexpr char kFavoritesPage[] = "List_Favorite.qml";
    static constexpr char kPromptPage[] = "UsbStickConnectPrompt.qml";

    MethodListContext(hmi::ContextManager* contextManager, int listType);

    // The title step of a stored method: its title (UTF-8) and analysis
    // type; false when the method cannot be leased or has no title step.
    static bool readMethodTitle(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                const std::string& methodId, std::string& title, int& analysisType);

    int listType() const { return m_listType; }
    // The slot's method id for list types 1 to 4, else empty.
    std::string getMethodSlotName(int row) const;
    // The page now shown: the list's or the stick prompt.
    const QString& pageName() const { return m_pageName; }
    bool exportPending() const { return m_exportPending; }
    int selectedRow() const { return m_selectedRow; }

    // Leaving the stack closes the popups this screen opened.
    void onContextPop() override { closeOwnPopups(); }

public Q_SLOTS:
    model::MethodListModel* getModel() const { return m_model; }
    QSortFilterProxyModel* getSortedModel() const { return nullptr; }
    bool getIsEditMode() const { return m_isEditMode; }
    bool getIsImportOrExportMode() const { return m_isImportOrExportMode; }
    bool isUsbMemoryStickConnected() const { return m_isUsbMemoryStickConnected; }
    bool isExpertMode() const;

    void homeBtnClicked();
    void setIsEditMode(bool isEditMode);
    void rowClicked(int index);
    void goHomeFunction();
    void parameterTableGoBackEvent();
    void updateNormalMethodlist();
    void setIsImportOrExportMode(bool on);
    void importExportClick();
    void goBackButtonEvent();
    void setIsUsbMemoryStickConnected(bool state);

Q_SIGNALS:
    void goHome();
    void parameterTableGoBack();
    void isModelChanged();
    void isEditModeChanged();
    void isImportOrExportModeChanged();
    void isUsbMemoryStickConnectedChanged();

private:
    void loadMethodLists();
    QString rowTitle(int row) const;
    bool isOpenableRow(int row) const;
    void openParameterScreen(int index);
    void replaceLastHeader(const QString& text);
    void onImportExportPopupResponse(int result, int row);
    void showPrompt();
    void leavePrompt();
    void openImport(int row);
    // The stick-ready test belongs to an export chosen in the popup.
    void exportRow(int row, bool checkStickReady);
    void closeOwnPopups();
    std::shared_ptr<resource::component::ResourceServiceProxy> resources() const;

    model::MethodListModel* m_model = nullptr; // child
    std::vector<FavoriteEntry> m_favoriteEntries;
    std::vector<model::MethodListItem> m_listedFavorites;
    // One entry per slot (types 1 to 4): its title, empty when unreadable.
    std::vector<std::string> m_methodTitles;
    std::vector<bool> m_slotReadable;
    int m_listType;
    bool m_isEditMode = false;
    bool m_exportPending = false;
    bool m_isImportOrExportMode = false;
    bool m_isUsbMemoryStickConnected = false;
    int m_selectedRow = -1;
    QString m_pageName;
    std::int32_t m_rowPopup = -1;
    std::int32_t m_waitingPopup = -1;
};

} // namespace context

#pragma once
// Holds the drawer menu's root and footer entries and their models for the
// kit's HamburgerMenu control ("_hamburgerManager"). A model owns its entry
// tree. While the drawer is open a new root or footer waits; the last one
// set is applied when the drawer closes.

#include <QObject>

namespace hmi {

class HamburgerMenu;
class HamburgerMenuModel;

class HamburgerMenuManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(hmi::HamburgerMenuModel* rootMenu READ rootMenu NOTIFY rootMenuChanged)
    Q_PROPERTY(hmi::HamburgerMenuModel* footerMenu READ footerMenu NOTIFY footerMenuChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool opened READ opened WRITE setOpened NOTIFY openedChanged)
public:
    explicit HamburgerMenuManager(QObject* parent = nullptr);
    ~HamburgerMenuManager() override;

    HamburgerMenuModel* rootMenu() const { return m_root.model; }
    HamburgerMenuModel* footerMenu() const { return m_footer.model; }
    bool visible() const { return m_visible; }
    bool opened() const { return m_opened; }

    // The manager takes over the entry (null removes the menu).
    void setRootMenu(HamburgerMenu* entry);
    void setFooterMenu(HamburgerMenu* entry);
    // Written by the drawer; closing applies what waits.
    void setOpened(bool opened);

Q_SIGNALS:
    void rootMenuChanged();
    void footerMenuChanged();
    void visibleChanged();
    void openedChanged();

private:
    struct Slot
    {
        HamburgerMenu* entry = nullptr;
        HamburgerMenuModel* model = nullptr;
        HamburgerMenu* pending = nullptr;
        bool hasPending = false;
    };
    void set(Slot& slot, HamburgerMenu* entry, void (HamburgerMenuManager::*changed)());
    void apply(Slot& slot, HamburgerMenu* entry, void (HamburgerMenuManager::*changed)());
    void dropPending(Slot& slot);

    Slot m_root;
    Slot m_footer;
    bool m_visible = false;
    bool m_opened = false;
};

} // namespace hmi

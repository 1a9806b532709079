#include "hmi/HamburgerMenuManager.h"

#include "hmi/HamburgerMenu.h"
#include "hmi/HamburgerMenuModel.h"

namespace hmi {

HamburgerMenuManager::HamburgerMenuManager(QObject* parent) : QObject(parent) {}

HamburgerMenuManager::~HamburgerMenuManager()
{
    dropPending(m_root);
    dropPending(m_footer);
}

void HamburgerMenuManager::setRootMenu(HamburgerMenu* entry)
{
    set(m_root, entry, &HamburgerMenuManager::rootMenuChanged);
}

void HamburgerMenuManager::setFooterMenu(HamburgerMenu* entry)
{
    set(m_footer, entry, &HamburgerMenuManager::footerMenuChanged);
}

void HamburgerMenuManager::dropPending(Slot& slot)
{
    if (slot.hasPending && slot.pending != slot.entry)
        delete slot.pending;
    slot.pending = nullptr;
    slot.hasPending = false;
}

void HamburgerMenuManager::set(Slot& slot, HamburgerMenu* entry, void (HamburgerMenuManager::*changed)())
{
    if (entry == slot.entry) {
        dropPending(slot);
        return;
    }
    if (m_opened) {
        if (slot.pending != entry)
            dropPending(slot);
        slot.pending = entry;
        slot.hasPending = true;
        return;
    }
    apply(slot, entry, changed);
}

void HamburgerMenuManager::apply(Slot& slot, HamburgerMenu* entry, void (HamburgerMenuManager::*changed)())
{
    HamburgerMenuModel* old = slot.model;
    slot.entry = entry;
    slot.model = nullptr;
    if (entry != nullptr) {
        slot.model = new HamburgerMenuModel(entry, 0, this);
        entry->setParent(slot.model); // the model owns the tree now
    }
    Q_EMIT(this->*changed)();
    delete old; // and the old tree with it
    if (&slot == &m_root) {
        const bool visible = slot.model != nullptr;
        if (visible != m_visible) {
            m_visible = visible;
            Q_EMIT visibleChanged();
        }
    }
    slot.pending = nullptr;
    slot.hasPending = false;
}

void HamburgerMenuManager::setOpened(bool opened)
{
    if (m_opened == opened)
        return;
    m_opened = opened;
    if (opened)
        return;
    for (auto [slot, changed] : {std::make_pair(&m_root, &HamburgerMenuManager::rootMenuChanged),
                                 std::make_pair(&m_footer, &HamburgerMenuManager::footerMenuChanged)}) {
        if (slot->hasPending)
            apply(*slot, slot->pending, changed);
    }
}

} // namespace hmi

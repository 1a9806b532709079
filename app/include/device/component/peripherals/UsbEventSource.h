#pragma once
// Where the USB observer learns of USB devices: an event source it looks at
// from its own thread whenever the source says there may be news.
//
// - UdevEventSource (the instrument): libudev, subsystems "block", "tty" and
//   "hidraw"; a device counts as on the USB bus when it has a "usb_device"
//   parent.
// - FolderEventSource (a host): the folder <dev-root>/usb/. Each entry is a
//   plugged device named after its node: a folder "sdXN" is a USB stick (a
//   block device on the USB bus, the folder standing for its mounted file
//   system; a link of that name is none, and no other device either), any
//   other entry a device of subsystem "tty" on the USB bus. Creating an
//   entry plugs the device in, removing it pulls it out.
// - InjectedEventSource: events handed in by a test.
//
// The USB device controller's state ("/sys/class/udc/ci_hdrc.0/state", below
// BRELANTIS_SYSFS_ROOT on a host) is read and watched by every source the same
// way.

#include "device/component/PathWatch.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace device::component {

struct UsbEvent
{
    enum Action
    {
        added,
        removed
    };
    Action action = added;
    std::string name;      // node name: "sda1", "ttyUSB0", "hidraw0"
    std::string subsystem; // "block", "tty", "hidraw"
    bool onUsbBus = false;

    // Only a block device on the USB bus is a memory stick.
    bool isUsbBlockDevice() const { return subsystem == "block" && onUsbBus; }
};

class IUsbEventSource
{
public:
    IUsbEventSource();
    virtual ~IUsbEventSource() = default;
    // The devices present now, as "added" events.
    virtual std::vector<UsbEvent> present() = 0;
    // The events since the last call (does not block).
    virtual std::vector<UsbEvent> poll() = 0;
    // True when the USB device controller reports "configured".
    virtual bool udcConfigured();
    // Called before every look at the source: takes the news that woke the
    // observer and adds what to wait for until poll() or udcConfigured()
    // may answer differently.
    virtual void prepareWait(WaitFor& wait);

protected:
    // The controller's state file, and what a source watches besides.
    PathWatch m_watch;
};

class FolderEventSource : public IUsbEventSource
{
public:
    explicit FolderEventSource(std::string folder);
    std::vector<UsbEvent> present() override;
    std::vector<UsbEvent> poll() override;

private:
    std::map<std::string, UsbEvent> scan() const;
    std::string m_folder;
    std::map<std::string, UsbEvent> m_known;
};

class InjectedEventSource : public IUsbEventSource
{
public:
    InjectedEventSource();
    ~InjectedEventSource() override;
    void inject(const UsbEvent& event);
    void setUdcConfigured(bool configured);
    std::vector<UsbEvent> present() override;
    std::vector<UsbEvent> poll() override;
    bool udcConfigured() override;
    void prepareWait(WaitFor& wait) override;

private:
    void signal();

    std::mutex m_mutex;
    std::deque<UsbEvent> m_events;
    bool m_udc = false;
    int m_news = -1; // eventfd: something was injected
};

class UdevEventSource : public IUsbEventSource
{
public:
    UdevEventSource();
    ~UdevEventSource() override;
    std::vector<UsbEvent> present() override;
    std::vector<UsbEvent> poll() override;
    void prepareWait(WaitFor& wait) override;

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
};

// The source of this build: udev on the instrument, the folder on a host.
std::unique_ptr<IUsbEventSource> newUsbEventSource();

} // namespace device::component

#include "device/component/peripherals/UsbEventSource.h"

#include "core/platform.h"

#include <dirent.h>
#include <fstream>
#include <libudev.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace device::component {

namespace usbevents_detail {

std::string controllerState()
{
    return core::platform::sysfsPath("class/udc/ci_hdrc.0/state");
}

} // namespace usbevents_detail

IUsbEventSource::IUsbEventSource() : m_watch({usbevents_detail::controllerState()}) {}

bool IUsbEventSource::udcConfigured()
{
    std::ifstream state(usbevents_detail::controllerState());
    std::stringstream text;
    text << state.rdbuf();
    return text.str() == "configured\n";
}

void IUsbEventSource::prepareWait(WaitFor& wait)
{
    m_watch.rearm();
    m_watch.addTo(wait);
}

FolderEventSource::FolderEventSource(std::string folder) : m_folder(std::move(folder))
{
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder += '/';
    m_watch.setPaths({usbevents_detail::controllerState(), m_folder});
}

std::map<std::string, UsbEvent> FolderEventSource::scan() const
{
    std::map<std::string, UsbEvent> found;
    DIR* dir = ::opendir(m_folder.c_str());
    if (dir == nullptr)
        return found;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The entry itself: a link named like a stick leads elsewhere and is
        // no stick (nor any other device).
        struct stat st;
        const bool known = ::lstat((m_folder + name).c_str(), &st) == 0;
        const bool isFolder = known && S_ISDIR(st.st_mode);
        if (known && S_ISLNK(st.st_mode) && name.rfind("sd", 0) == 0)
            continue;
        UsbEvent event;
        event.name = name;
        event.onUsbBus = true;
        event.subsystem = (isFolder && name.rfind("sd", 0) == 0) ? "block" : "tty";
        found[name] = event;
    }
    ::closedir(dir);
    return found;
}

std::vector<UsbEvent> FolderEventSource::present()
{
    m_known = scan();
    std::vector<UsbEvent> events;
    for (const auto& entry : m_known)
        events.push_back(entry.second);
    return events;
}

std::vector<UsbEvent> FolderEventSource::poll()
{
    std::map<std::string, UsbEvent> now = scan();
    std::vector<UsbEvent> events;
    for (const auto& entry : m_known)
        if (now.count(entry.first) == 0) {
            UsbEvent gone = entry.second;
            gone.action = UsbEvent::removed;
            events.push_back(gone);
        }
    for (const auto& entry : now)
        if (m_known.count(entry.first) == 0)
            events.push_back(entry.second);
    m_known = std::move(now);
    return events;
}

InjectedEventSource::InjectedEventSource() : m_news(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    m_watch.setPaths({});
}

InjectedEventSource::~InjectedEventSource()
{
    if (m_news >= 0)
        ::close(m_news);
}

void InjectedEventSource::signal()
{
    const std::uint64_t one = 1;
    if (m_news >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(m_news, &one, sizeof one);
    }
}

void InjectedEventSource::inject(const UsbEvent& event)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    signal();
}

void InjectedEventSource::setUdcConfigured(bool configured)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_udc = configured;
    }
    signal();
}

void InjectedEventSource::prepareWait(WaitFor& wait)
{
    std::uint64_t count = 0;
    if (m_news >= 0) {
        [[maybe_unused]] const ssize_t n = ::read(m_news, &count, sizeof count);
    }
    wait.input(m_news);
}

std::vector<UsbEvent> InjectedEventSource::present()
{
    return {};
}

std::vector<UsbEvent> InjectedEventSource::poll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<UsbEvent> events(m_events.begin(), m_events.end());
    m_events.clear();
    return events;
}

bool InjectedEventSource::udcConfigured()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_udc;
}

namespace usbevents_detail {

bool describe(udev_device* device, UsbEvent& event)
{
    const char* name = udev_device_get_sysname(device);
    const char* subsystem = udev_device_get_subsystem(device);
    if (name == nullptr || subsystem == nullptr)
        return false;
    event.name = name;
    event.subsystem = subsystem;
    event.onUsbBus = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device") != nullptr;
    return true;
}

} // namespace usbevents_detail

UdevEventSource::UdevEventSource()
{
    m_udev = udev_new();
    if (m_udev == nullptr)
        return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (m_monitor == nullptr)
        return;
    for (const char* subsystem : {"block", "tty", "hidraw"})
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, subsystem, nullptr);
    udev_monitor_enable_receiving(m_monitor);
}

UdevEventSource::~UdevEventSource()
{
    if (m_monitor != nullptr)
        udev_monitor_unref(m_monitor);
    if (m_udev != nullptr)
        udev_unref(m_udev);
}

std::vector<UsbEvent> UdevEventSource::present()
{
    std::vector<UsbEvent> events;
    if (m_udev == nullptr)
        return events;
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    for (const char* subsystem : {"block", "tty", "hidraw"})
        udev_enumerate_add_match_subsystem(enumerate, subsystem);
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        UsbEvent event;
        if (device != nullptr && usbevents_detail::describe(device, event) && event.onUsbBus)
            events.push_back(event);
        if (device != nullptr)
            udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    return events;
}

void UdevEventSource::prepareWait(WaitFor& wait)
{
    IUsbEventSource::prepareWait(wait);
    if (m_monitor != nullptr)
        wait.input(udev_monitor_get_fd(m_monitor));
}

std::vector<UsbEvent> UdevEventSource::poll()
{
    std::vector<UsbEvent> events;
    if (m_monitor == nullptr)
        return events;
    pollfd pfd{udev_monitor_get_fd(m_monitor), POLLIN, 0};
    while (::poll(&pfd, 1, 0) > 0) {
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (device == nullptr)
            break;
        UsbEvent event;
        const char* action = udev_device_get_action(device);
        if (action != nullptr && usbevents_detail::describe(device, event)) {
            const std::string what = action;
            if (what == "add" || what == "remove") {
                event.action = what == "add" ? UsbEvent::added : UsbEvent::removed;
                events.push_back(event);
            }
        }
        udev_device_unref(device);
    }
    return events;
}

std::unique_ptr<IUsbEventSource> newUsbEventSource()
{
    if constexpr (core::platform::kTargetBuild)
        return std::make_unique<UdevEventSource>();
    else
        return std::make_unique<FolderEventSource>(core::platform::devPath("usb/"));
}

} // namespace device::component

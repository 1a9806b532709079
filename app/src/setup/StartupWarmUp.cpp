#include "setup/StartupWarmUp.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "hmi/ProjectHmiPlugin.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <chrono>

namespace setup {

StartupWarmUp* StartupWarmUp::s_running = nullptr;

namespace {

// How long the warm-up keeps its engine after the imports: 0 unless a run
// outside the instrument asks for a slow warm-up.
std::chrono::milliseconds engineHold()
{
    return std::chrono::milliseconds(core::platform::hostPauseMs("BRELANTIS_WARMUP_HOLD_MS", 10000));
}

void warmUp()
{
    QFontDatabase().families();
    // The application's fonts, and the fallback lists of the faces the first
    // frame draws in: the font database keeps them for every thread.
    hmi::component::ProjectHmiPlugin::addApplicationFonts();
    QFont bold(QStringLiteral("Noto Sans"));
    bold.setBold(true);
    for (const QFont& font :
         {hmi::component::ProjectHmiPlugin::applicationFont(), QFont(QStringLiteral("Noto Sans")), bold}) {
        const QFontMetrics metrics(font);
        metrics.horizontalAdvance(QStringLiteral("Brelantis"));
    }
    // The image format plugins, which the first image's load looks up.
    QImageReader::supportedImageFormats();
    // The modules the screens import: the first engine to import a module
    // loads its plugin and registers its types for the whole process, so an
    // engine of this thread's own does it here.
    const QmlEngineCount counted;
    QQmlEngine engine;
    QQmlComponent imports(&engine);
    imports.setData("import QtQuick 2.12\n"
                    "import QtQuick.Window 2.12\n"
                    "import QtQuick.Templates 2.12\n"
                    "import QtQuick.Controls 2.12\n"
                    "import QtQuick.Layouts 1.12\n"
                    "QtObject {}\n",
                    QUrl());
    // A slow machine's warm-up has nothing to wait for once the end began.
    if (const auto hold = engineHold();
        hold.count() > 0 &&
        !core::shutdown_latch::sleep(static_cast<std::uint32_t>(hold.count()), "StartupWarmUp::engineHold"))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "StartupWarmUp: the engine's hold cut short by the shutdown");
}

} // namespace

StartupWarmUp::StartupWarmUp() : m_thread(warmUp)
{
    s_running = this;
}

StartupWarmUp::~StartupWarmUp()
{
    join();
    if (s_running == this)
        s_running = nullptr;
}

void StartupWarmUp::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StartupWarmUp::awaitEnd()
{
    if (s_running != nullptr)
        s_running->join();
}

} // namespace setup

/*
 * Creates the platform services as globals of the current runtime, with backends chosen by the
 * options and settings. Settings come first because the choices and other services read them; the
 * clock, files, credentials and URL opener follow, in a desktop or a simulated set. The remaining
 * services are then added the same way for both sets, except that the cloud folder depends on the
 * mode.
 */
#include "platform/platform.h"

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "platform/analytics.h"
#include "platform/cloud_server.h"
#include "platform/content_store.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/local_advertising.h"
#include "platform/local_store.h"
#include "platform/promo_media.h"
#include "platform/remote_config.h"
#include "platform/sharing.h"
#include "platform/social_login.h"
#include "platform/stored_settings.h"
#include "platform/url_opener.h"

namespace platform {
namespace {

using engine::Global;

Files& UseFiles(const std::string& folder, const FilesMaker& make) {
    // A custom maker has to provide the Files as a global itself, as `Use` does, because
    // ProvidePlatform later asks for `Global<Files>()`.
    return make ? make(folder) : Use<Files, DiskFiles>(folder);
}

void ProvideDesktop(const std::string& folder, const FilesMaker& makeFiles) {
    Use<Clock, SystemClock>();
    Files& files = UseFiles(folder, makeFiles);
#ifdef VANTOREL_KEYRING
    Use<Credentials, KeyringCredentials>(files);
#else
    Use<Credentials, FileCredentials>(files);
#endif
    Use<UrlOpener, DesktopUrlOpener>();
}

void ProvideSimulation(const std::string& folder, const FilesMaker& makeFiles, UtcTime start) {
    FixedClock& clock = Use<Clock, FixedClock>(start);
    engine::Runtime& runtime = engine::Runtime::Current();
    // Simulated time advances by the frame's delta in the input phase, so the later phases of a
    // frame see it already moved.
    runtime.On(engine::Phase::Input).Subscribe(&runtime, [&clock] { clock.Advance(engine::Time::RealDelta()); });
    Files& files = UseFiles(folder, makeFiles);
    Use<Credentials, FileCredentials>(files);
    Use<UrlOpener, RecordingUrlOpener>();

    Settings& settings = Global<Settings>();
    // Only gaps are filled: a memory of 4096 stays, while 0 becomes 8192. The region "US" also
    // keeps LocalAdvertising from asking for consent, which an empty region would do.
    if (settings.Text("device.language").empty()) settings.Set("device.language", "en");
    if (settings.Number("device.memory_mb") == 0) settings.Set("device.memory_mb", "8192");
    if (settings.Text("ads.region").empty()) settings.Set("ads.region", "US");
}

/// Beside the default data folder, so that every data folder of this user shares it.
std::string CloudFolder(const std::string& dataFolder, bool simulated) {
    const std::string& chosen = Global<Settings>().Text("cloud_save.folder");
    if (!chosen.empty()) return chosen;
    try {
        // A simulated run skips this and stays inside its data folder: "/tmp/run" gives
        // "/tmp/run/cloud".
        if (!simulated) return DefaultDataFolder() + "-cloud";
    } catch (const std::runtime_error&) {
        // A user without a home has no place to share.
    }
    return dataFolder + "/cloud";
}

}  // namespace

void ProvidePlatform(const PlatformOptions& options) {
    Use<Device>(Use<Settings>(options.settings));
    // The temporary folder is a global rather than a local, so it outlives this function.
    const std::string folder = options.dataDir.empty() ? Use<TemporaryFolder>().Path() : options.dataDir;
    if (options.simulated) {
        ProvideSimulation(folder, options.files, options.fixedTime);
    } else {
        ProvideDesktop(folder, options.files);
    }
    // Locked before LocalStore is made, whose constructor already reads a file in the folder and
    // may rename it.
    Global<Files>().Lock();
    Use<StoredSettings>(Global<Files>());
    Use<Http, CurlHttp>();
    Use<Analytics, LocalAnalytics>();
    Use<Attribution, LocalAttribution>();
    Use<RemoteConfig, LocalRemoteConfig>();
    Use<Store, LocalStore>();
    Use<Advertising, LocalAdvertising>();
    Use<Sharing, LocalSharing>();
    Use<SocialLogin, LocalSocialLogin>();
    Use<PlatformLogin, LocalPlatformLogin>();
    // Here and for the content and cloud save below, an empty address selects the backend that
    // needs no server.
    const std::string& promoUrl = options.settings.Text("xpromo.url");
    if (promoUrl.empty()) {
        Use<PromoMedia, LocalPromoMedia>();
    } else {
        Use<PromoMedia, WebPromoMedia>(promoUrl);
    }
    const std::string& contentUrl = options.settings.Text("content.url");
    if (contentUrl.empty()) {
        Use<ContentStore, LocalContentStore>();
    } else {
        Use<ContentStore, HttpContentStore>(contentUrl);
    }
    if (options.settings.Text("cloud_save.url").empty()) {
        Use<CloudServer, FolderCloudServer>(CloudFolder(folder, options.simulated));
    } else {
        Use<CloudServer, HttpCloudServer>();
    }
}

}  // namespace platform

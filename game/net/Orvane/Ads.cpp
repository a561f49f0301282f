/*
 * Forwards ad requests to the Java SDK and brings its answers back to game-side callback objects.
 * A fetch or show call wraps each callback in a proxy for the Java interface the SDK expects,
 * copies the Java handles it needs and posts the bridge call to the Android UI thread. When the
 * SDK calls a proxy, the method name and argument count select the callback to run. The
 * constructor gathers the handles that the other methods share. Calls that return a value, and a
 * few others, go to the SDK directly on the calling thread.
 */
#include "game/net/Orvane/Ads.h"

#include <cmath>
#include <limits>

#include "game/net/Orvane/LogUtil.h"
#include "game/net/Orvane/Orvane.h"
#include "game/net/Orvane/Usage.h"

namespace game::Orvane {

using engine::java::Args;
using engine::java::Object;
using engine::java::Proxy;
using engine::java::Value;

namespace {

constexpr const char* kVelmorAdHelper = "com.Varnel.business.func.bromar.VelmorAdHelper";
// A Java binary name joins an outer class and its nested type with $, so this prefix plus
// "OnStripMaterialFetchCallback" names an interface nested in BromarManager. kMediation ends in a
// dot instead because its interfaces sit directly in a package.
const std::string kFetchIface = "com.Varnel.business.func.bromar.BromarManager$";
const std::string kMediation = "com.tandor.android.mediation.api.";
const std::string kVLAdManager = "com.Varnel.business.ad.VLAdManager$";

// onSuccess(ad) / onFailed() of a fetch interface, forwarded to the game-side fetch callback.
class FetchProxy : public Proxy {
public:
    // An empty logName turns the log lines off; of the four subclasses below, only the reward one
    // passes a name.
    FetchProxy(std::string iface, Ads::FetchPtr fetch, std::string logName)
        : Proxy(std::move(iface)), fetch_(std::move(fetch)), logName_(std::move(logName)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        // Accepts the call with or without the ad argument, which is not passed on. The game
        // callback runs directly on the thread that Invoke is called on.
        if (method == "onSuccess" && args.size() <= 1) {
            if (!logName_.empty()) LogUtil::LogInfo("Ads", logName_ + " onSuccess");
            if (fetch_) fetch_->onSuccess();
            return {};
        }
        if (method == "onFailed" && args.empty()) {
            if (!logName_.empty()) LogUtil::LogInfo("Ads", logName_ + " onFailed");
            // A null callback still counts as handled: the call returns an empty value and does
            // not reach the base class.
            if (fetch_) fetch_->onFailed();
            return {};
        }
        return Proxy::Invoke(method, args);
    }

private:
    Ads::FetchPtr fetch_;
    std::string logName_;
};

}  // namespace

// The four fetch proxies differ only in interface name and log name, as FetchProxy handles the
// same two methods for each.
class Ads::OnRewardAdFetchCallback : public FetchProxy {
public:
    explicit OnRewardAdFetchCallback(FetchPtr fetch)
        : FetchProxy(kFetchIface + "OnIncentiveMaterialFetchCallback", std::move(fetch),
                     "OnRewardAdFetchCallback") {}
};

class Ads::OnInterstitialAdFetchCallback : public FetchProxy {
public:
    explicit OnInterstitialAdFetchCallback(FetchPtr fetch)
        : FetchProxy(kFetchIface + "OnPopupMaterialFetchCallback", std::move(fetch), "") {}
};

class Ads::OnNativeAdFetchCallback : public FetchProxy {
public:
    explicit OnNativeAdFetchCallback(FetchPtr fetch)
        : FetchProxy(kFetchIface + "OnEmbeddedMaterialFetchCallback", std::move(fetch), "") {}
};

class Ads::OnBannerAdFetchCallback : public FetchProxy {
public:
    explicit OnBannerAdFetchCallback(FetchPtr fetch)
        : FetchProxy(kFetchIface + "OnStripMaterialFetchCallback", std::move(fetch), "") {}
};

// Listens to a load started by Request_With_Callback. Success is called onFinished in this
// interface and is mapped to onSuccess, so the game uses one callback type for loads and fetches
// alike.
class Ads::LoadMaterialCallBack : public Proxy {
public:
    explicit LoadMaterialCallBack(FetchPtr fetch)
        : Proxy(kMediation + "LoadMaterialCallBack"), fetch_(std::move(fetch)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        if (method == "onFinished" && args.empty()) {
            if (fetch_) fetch_->onSuccess();
            return {};
        }
        if (method == "onFailed" && args.empty()) {
            if (fetch_) fetch_->onFailed();
            return {};
        }
        return Proxy::Invoke(method, args);
    }

private:
    FetchPtr fetch_;
};

// The SDK takes click and close as separate listener interfaces, hence one proxy for each; the
// banner and native listeners further down combine them in a single interface.
class Ads::OnAdClickCallback : public Proxy {
public:
    explicit OnAdClickCallback(ClickPtr click)
        : Proxy(kMediation + "OnMaterialClickListener"), click_(std::move(click)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        if (method == "onMaterialClick" && args.empty()) {
            if (click_) click_->onClick();
            return {};
        }
        return Proxy::Invoke(method, args);
    }

private:
    ClickPtr click_;
};

class Ads::OnAdCloseCallback : public Proxy {
public:
    explicit OnAdCloseCallback(ClosePtr close)
        : Proxy(kMediation + "OnMaterialCloseListener"), close_(std::move(close)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        if (method == "onMaterialClose" && args.empty()) {
            if (close_) close_->onClose();
            return {};
        }
        return Proxy::Invoke(method, args);
    }

private:
    ClosePtr close_;
};

// Delivers the reward as an amount and a currency text. A reward call must have exactly two
// arguments to be handled here.
class Ads::OnAdRewardCallback : public Proxy {
public:
    explicit OnAdRewardCallback(RewardPtr reward)
        : Proxy(kMediation + "IIncentiveMaterialListener"), reward_(std::move(reward)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        if (method == "onRewarded" && args.size() == 2) {
            // onRewarded(float, String) passes the currency; onRewarded(float, Object) an empty one.
            float amount = args[0].AsFloat();
            std::string currency = args[1].IsString() ? args[1].AsString() : std::string();
            if (reward_) reward_->onReward(amount, currency);
            return {};
        }
        // Accepted without telling the game; showAdByReward hands the SDK a separate proxy for
        // closing.
        if (method == "onDismissed" && args.empty()) return {};
        return Proxy::Invoke(method, args);
    }

private:
    RewardPtr reward_;
};

namespace {

// onShown / onClick / onClose / onShowFailed(int) of the SDK's banner and native listeners.
class ShowListenerProxy : public Proxy {
public:
    ShowListenerProxy(std::string iface, Ads::ShownPtr shown, Ads::ClickPtr click, Ads::ClosePtr close)
        : Proxy(std::move(iface)),
          shown_(std::move(shown)),
          click_(std::move(click)),
          close_(std::move(close)) {}

    Value Invoke(const std::string& method, const Args& args) override {
        // These three events match only without arguments; the same name with an argument goes on
        // to the base class.
        if (args.empty()) {
            if (method == "onShown") {
                if (shown_) shown_->onShown();
                return {};
            }
            if (method == "onClick") {
                if (click_) click_->onClick();
                return {};
            }
            if (method == "onClose") {
                if (close_) close_->onClose();
                return {};
            }
        }
        // The failure code is dropped, as none of the three callbacks held here can report a
        // failed show.
        if (method == "onShowFailed" && args.size() == 1) return {};
        return Proxy::Invoke(method, args);
    }

private:
    Ads::ShownPtr shown_;
    Ads::ClickPtr click_;
    Ads::ClosePtr close_;
};

}  // namespace

// This listener and the native one differ only in the interface name. The show methods below pass
// null for close, so onClose is accepted and has no effect.
class Ads::VLBannerAdListener : public ShowListenerProxy {
public:
    VLBannerAdListener(ShownPtr shown, ClickPtr click, ClosePtr close)
        : ShowListenerProxy(kVLAdManager + "VLBannerAdListener", std::move(shown), std::move(click),
                            std::move(close)) {}
};

class Ads::VLNativeAdListener : public ShowListenerProxy {
public:
    VLNativeAdListener(ShownPtr shown, ClickPtr click, ClosePtr close)
        : ShowListenerProxy(kVLAdManager + "VLNativeAdListener", std::move(shown), std::move(click),
                            std::move(close)) {}
};

Ads::Ads() {
    Object holder = Orvane::getNativeCore().CallStatic<Object>("modules");
    if (!holder)
        throw engine::java::Exception(Orvane::getNativeCore().Name(), "modules", "modules() gave null");
    // The holder object is used only to learn its class name: bromar() is static and has to be
    // called on the class.
    mBromar = engine::java::Class::ForName(holder.ClassName()).CallStatic<Object>("bromar");
    mVelmorPlayer = engine::java::Class::ForName(engine::java::kPlayerClassName);
    // Read once and kept. runInUiThread posts through this activity, and several show and remove
    // calls also pass it to the SDK.
    if (mVelmorPlayer) mActivity = mVelmorPlayer.GetStatic<Object>("currentActivity");
    mVelmorAdHelper = Object::New(kVelmorAdHelper);
    // Resolved once from the new instance, because the banner, native and icon calls all use
    // static methods of the helper.
    velmorAdHelperClass_ = engine::java::Class::ForName(mVelmorAdHelper.ClassName());
}

// Wraps fn in a Java Runnable for the activity's runOnUiThread. Android runs it at once when the
// caller is already on the UI thread and queues it otherwise, so a caller must not count on the
// work being done on return. The lambdas passed in below therefore hold copies, with no reference
// to a local and no use of this.
void Ads::runInUiThread(std::function<void()> fn) {
    mActivity.Call<void>("runOnUiThread", engine::java::MakeRunnable(std::move(fn)));
}

void Ads::fetchRewardAdByNet(int id, FetchPtr fetch) {
    // Naming mBromar inside the lambda would capture this, and the Ads object would then have to
    // outlive the queued call. The local copies of handles in the methods below serve the same
    // purpose.
    Object bromar = mBromar;
    // The lambda shares ownership of the proxy, which keeps it alive until the UI thread has made
    // the call.
    auto proxy = std::make_shared<OnRewardAdFetchCallback>(std::move(fetch));
    runInUiThread([bromar, id, proxy] { bromar.Call<void>("fetchIncentiveMaterialByNet", id, proxy); });
}

// The SDK takes the proxies in the order reward, click, close, fetch, which differs from the
// parameter order here. The last argument is fixed at true, where the next overload passes record.
void Ads::showAdByReward(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, RewardPtr reward) {
    Object bromar = mBromar;
    auto rewardProxy = std::make_shared<OnAdRewardCallback>(std::move(reward));
    auto clickProxy = std::make_shared<OnAdClickCallback>(std::move(click));
    auto closeProxy = std::make_shared<OnAdCloseCallback>(std::move(close));
    auto fetchProxy = std::make_shared<OnRewardAdFetchCallback>(std::move(fetch));
    runInUiThread([=] {
        bromar.Call<void>("showIncentive", id, rewardProxy, clickProxy, closeProxy, fetchProxy, true);
    });
}

// Puts the activity first, so this call has seven arguments against six above and needs a
// different Java overload of showIncentive.
void Ads::showAdByReward(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, RewardPtr reward,
                         bool record) {
    Object bromar = mBromar;
    Object activity = mActivity;
    auto rewardProxy = std::make_shared<OnAdRewardCallback>(std::move(reward));
    auto clickProxy = std::make_shared<OnAdClickCallback>(std::move(click));
    auto closeProxy = std::make_shared<OnAdCloseCallback>(std::move(close));
    auto fetchProxy = std::make_shared<OnRewardAdFetchCallback>(std::move(fetch));
    runInUiThread([=] {
        bromar.Call<void>("showIncentive", activity, id, rewardProxy, clickProxy, closeProxy, fetchProxy,
                          record);
    });
}

void Ads::fetchInterstitialAdByNet(int id, FetchPtr fetch) {
    LogUtil::LogInfo("AdsLog", "fetchInterstitialAdByNet Begin");
    Object bromar = mBromar;
    auto proxy = std::make_shared<OnInterstitialAdFetchCallback>(std::move(fetch));
    runInUiThread([bromar, id, proxy] { bromar.Call<void>("fetchPopupMaterialByNet", id, proxy); });
}

// The form without a flag records by default, passing true as the shorter showAdByReward does.
void Ads::showAdByInterstitial(int id, FetchPtr fetch, ClickPtr click, ClosePtr close) {
    showAdByInterstitial(id, std::move(fetch), std::move(click), std::move(close), true);
}

// The fetch callback comes first in the parameters but goes to the SDK after click and close.
void Ads::showAdByInterstitial(int id, FetchPtr fetch, ClickPtr click, ClosePtr close, bool record) {
    Object bromar = mBromar;
    auto clickProxy = std::make_shared<OnAdClickCallback>(std::move(click));
    auto closeProxy = std::make_shared<OnAdCloseCallback>(std::move(close));
    auto fetchProxy = std::make_shared<OnInterstitialAdFetchCallback>(std::move(fetch));
    runInUiThread(
        [=] { bromar.Call<void>("showMaterialByPopup", id, clickProxy, closeProxy, fetchProxy, record); });
}

// Reports only whether the fetch succeeded; putting the ad on screen is a separate call to
// showAdsByNative.
void Ads::fetchNativeAdByNet(int id, FetchPtr fetch) {
    Object bromar = mBromar;
    auto proxy = std::make_shared<OnNativeAdFetchCallback>(std::move(fetch));
    runInUiThread([bromar, id, proxy] { bromar.Call<void>("fetchEmbeddedMaterialByNet", id, proxy); });
}

void Ads::fetchBannerAdByNet(int id, FetchPtr fetch) {
    Object bromar = mBromar;
    auto proxy = std::make_shared<OnBannerAdFetchCallback>(std::move(fetch));
    runInUiThread([bromar, id, proxy] { bromar.Call<void>("fetchStripMaterialByNet", id, proxy); });
}

// The type has no effect: Request(7, 3) does the same as Request(7).
void Ads::Request(int id, int /*type*/) {
    Request(id);
}

// Passes no listener, so the caller does not learn the outcome from this call.
// Request_With_Callback uses the same Java method with a proxy added.
void Ads::Request(int id) {
    Object bromar = mBromar;
    runInUiThread([bromar, id] { bromar.Call<void>("requestMaterialBySourceName", id); });
}

void Ads::Request_With_Callback(int id, FetchPtr fetch) {
    Object bromar = mBromar;
    auto proxy = std::make_shared<LoadMaterialCallBack>(std::move(fetch));
    runInUiThread([bromar, id, proxy] { bromar.Call<void>("requestMaterialBySourceName", id, proxy); });
}

// Asked directly on the calling thread because the answer has to be returned. A request posted
// just before may still be waiting for the UI thread and so not be reflected yet.
bool Ads::HasCache(int id) {
    return mBromar.Call<bool>("hasCache", id);
}

// The size is ignored; the SDK gets the id and the callback alone.
void Ads::requestAdsByBanner(int id, std::optional<VLSizeModel> /*size*/, FetchPtr fetch) {
    Request_With_Callback(id, std::move(fetch));
}

// The size is ignored here too, and the argument after type is fixed at 0.
void Ads::showAdsByBanner(int id, int type, std::optional<VLSizeModel> /*size*/, ShownPtr shown,
                          ClickPtr click) {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    auto listener = std::make_shared<VLBannerAdListener>(std::move(shown), std::move(click), nullptr);
    runInUiThread([=] { helper.CallStatic<void>("showBannerAd", id, activity, type, 0, listener); });
}

// Takes no id: the SDK receives only the activity, so a caller cannot pick which banner goes.
void Ads::removeAdsByBanner() {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    runInUiThread([helper, activity] { helper.CallStatic<void>("removeBannerAd", activity); });
}

void Ads::requestAdsByNative(int id, std::optional<VLSizeModel> size, FetchPtr fetch) {
    // Only the width is used. Without a size it is 960, but a size whose width is 0 is passed on
    // as 0.
    float width = size ? size->width : 960.0f;
    // Called directly before the request is posted, so the width is set before the load started by
    // this method can begin.
    mBromar.Call<void>("setTemplateSize", id, width);
    Request_With_Callback(id, std::move(fetch));
}

// Cuts the fraction toward zero and clamps to the int range: 12.9 gives 12, -3.7 gives -3 and 3e9
// gives 2147483647. The clamp is needed because converting an out-of-range floating value to int
// is undefined in C++.
int Ads::BoxCoordinate(float value) {
    // NaN has to be caught here, as it would fail both comparisons below and reach the cast.
    // Infinities also give 0 and are not clamped.
    if (!std::isfinite(value)) return 0;
    // Widened because double holds each int exactly; as a float, the upper limit would round to
    // 2147483648 and let that value through to the cast.
    double cut = std::trunc(static_cast<double>(value));
    if (cut > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (cut < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

// A width of 320.5 gives 320; no size, or a width of zero or less, gives -1.
int Ads::BoxWidth(const std::optional<VLSizeModel>& size) {
    return size && size->width > 0 ? BoxCoordinate(size->width) : -1;
}

// The fallback is -2, not the -1 used for width, and each side is judged by itself: a size of 300
// by 0 gives width 300 and height -2.
int Ads::BoxHeight(const std::optional<VLSizeModel>& size) {
    return size && size->height > 0 ? BoxCoordinate(size->height) : -2;
}

// The number is an index, not the version in the name: 3 gives "full_v6". Numbers outside 1 to 4,
// such as 0, give "default".
std::string Ads::StyleName(int style) {
    switch (style) {
        case 1:
            return "full_v2";
        case 2:
            return "feeds_banner";
        case 3:
            return "full_v6";
        case 4:
            return "full_bottom";
        default:
            return "default";
    }
}

// Shows a native ad in a layout chosen by name, which goes to the SDK ahead of the box.
void Ads::showAdsByNative(int id, const std::string& customLayoutName, float left, float top,
                          std::optional<VLSizeModel> size, ShownPtr shown, ClickPtr click) {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    // Worked out before posting, so the lambda carries plain ints. For left 10.8, top -2.5 and no
    // size, the box is x 10, y -2, w -1, h -2.
    int x = BoxCoordinate(left), y = BoxCoordinate(top), w = BoxWidth(size), h = BoxHeight(size);
    auto listener = std::make_shared<VLNativeAdListener>(std::move(shown), std::move(click), nullptr);
    runInUiThread([=] {
        helper.CallStatic<void>("showNativeAd", id, activity, customLayoutName, x, y, w, h, listener);
    });
}

// Uses a numbered style in place of a layout name. The style text follows the box here, and three
// fixed arguments end the call, so the order and count must be kept for the bridge to find this
// Java overload.
void Ads::showAdsByNative(int id, int style, float left, float top, std::optional<VLSizeModel> size,
                          ShownPtr shown, ClickPtr click) {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    int x = BoxCoordinate(left), y = BoxCoordinate(top), w = BoxWidth(size), h = BoxHeight(size);
    std::string styleName = StyleName(style);
    auto listener = std::make_shared<VLNativeAdListener>(std::move(shown), std::move(click), nullptr);
    runInUiThread([=] {
        helper.CallStatic<void>("showNativeAd", id, activity, x, y, w, h, styleName, listener, std::string(),
                                0, 0);
    });
}

void Ads::removeAdsByNative() {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    runInUiThread([helper, activity] { helper.CallStatic<void>("removeNativeAd", activity); });
}

// Reuses the native fetch proxy, so the icon fetch reports through the same Java interface as
// fetchNativeAdByNet, though it goes to the helper class and not to mBromar.
void Ads::fetchIconAdByNet(int id, FetchPtr fetch) {
    engine::java::Class helper = velmorAdHelperClass_;
    auto proxy = std::make_shared<OnNativeAdFetchCallback>(std::move(fetch));
    runInUiThread([helper, id, proxy] { helper.CallStatic<void>("fetchIconAdByNet", id, proxy); });
}

// Runs on the calling thread, so it can reach the SDK before an icon fetch that is still queued
// for the UI thread.
void Ads::destroyIconAd(int id) {
    velmorAdHelperClass_.CallStatic<void>("destroyIconAd", id);
}

// Called directly, since the text must be returned to the caller.
std::string Ads::getCurrentIconAdImageUrl(int id) {
    return velmorAdHelperClass_.CallStatic<std::string>("getCurrentIconAdImageUrl", id);
}

// Posted to the UI thread with the activity, unlike the two icon calls above, so the click may
// happen after this returns.
void Ads::clickOnCurrentIconAd(int id) {
    engine::java::Class helper = velmorAdHelperClass_;
    Object activity = mActivity;
    runInUiThread([helper, id, activity] { helper.CallStatic<void>("clickOnCurrentIconAd", id, activity); });
}

}  // namespace game::Orvane
